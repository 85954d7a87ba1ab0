#include "fendral/Functions/FunctionBase.h"

#include <algorithm>

#include "fendral/Base/LanguageSupport.h"

namespace {

_bstr_t Translate(const std::optional<_bstr_t>& text) {
  const _bstr_t key = text.value_or(L"");
  return GetLanguageSupport()->HasText(key) ? GetLocalizedText(key) : key;
}

}  // namespace

bool CFunctionBase::IsCommunicationSet() const {
  return status_ && kWithCommunication.Contains(status_->GetState());
}

bool CFunctionBase::IsAvailable(ApplicationId phase) const {
  const bool phaseAccepted = phase == ApplicationId::NotSupported || allowedPhases_.empty() ||
                             std::ranges::count(allowedPhases_, phase) > 0;
  if (!enabled_ || !phaseAccepted) {
    return false;
  }
  switch (onlineMode_) {
    case OnlineMode::WithCommunication:
      return IsCommunicationSet();
    case OnlineMode::WithoutCommunication:
      return IsCommunicationNotSet();
    default:
      return true;
  }
}

_bstr_t CFunctionBase::GetLabel() const { return Translate(label_); }

_bstr_t CFunctionBase::GetName() const { return Translate(name_); }
