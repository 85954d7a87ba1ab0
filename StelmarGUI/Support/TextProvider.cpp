#include "StelmarGUI/Support/TextProvider.h"

#include <optional>
#include <utility>

#include "StelmarGUI/Support/Conversions.h"

namespace {

constexpr wchar_t kMissingMark[] = L"##";

constexpr std::pair<TextId, const wchar_t*> kDefaultTexts[] = {
    {TextId::Connected, L"Connected"},
    {TextId::Disconnected, L"Disconnected"},
    {TextId::ValidModified, L"ValidModified"},
    {TextId::InvalidModified, L"InvalidModified"},
    {TextId::AllDataLoaded, L"AllDataLoaded"},
    {TextId::Default, L"Default"},
    {TextId::Communicating, L"Communication with device is in progress"},
    {TextId::DataSet, L"Data set"},
    {TextId::DataSetLocked, L"Data set locked"},
    {TextId::Device, L"Device"},
    {TextId::DeviceLocked, L"Device locked"},
    {TextId::Failure, L"Failure"},
    {TextId::FunctionalCheck, L"Functional check"},
    {TextId::OffSpecification, L"Off specification"},
    {TextId::MaintenanceRequired, L"Maintenance required"},
    {TextId::DeviceOk, L"OK"},
    {TextId::DiagnosisDeactivated, L"Diagnosis deactivated"},
    {TextId::UnknownValidationError, L"Unknown validation error"},
    {TextId::ValueOutOfRange, L"Numeric value must be within {min} and {max}"},
    {TextId::LengthOutOfRange, L"String length must be within {min} and {max}"},
    {TextId::NotAWholeNumber, L"Input is not a valid whole number"},
    {TextId::NotAFloatingNumber, L"Input is not a valid floating number"},
    {TextId::NotDivisible, L"Input value must be divisible by {step}"},
    {TextId::ModifiedInDevice, L"Data modified in device"},
    {TextId::DirectMode, L"Direct mode"},
    {TextId::ButtonDisabled, L"This button is currently disabled!"},
    {TextId::ValueNotAvailable, L"Value is not available!"},
    {TextId::ValueRefreshing, L"This value is read from device periodically!"},
    {TextId::ValueModified, L"This value is modified!"},
    {TextId::Collapse, L"Collapse"},
    {TextId::Expand, L"Expand"},
};

// Nothing when there is nobody to ask or the call fails. The source is taken by value because the
// view may be released while the call is under way.
template <class Source>
std::optional<_bstr_t> Ask(com::Ptr<Source> source, const _bstr_t& key) {
  _bstr_t answer;
  if (!source || FAILED(source->TranslateText(key, answer.GetAddress()))) {
    return std::nullopt;
  }
  return com::ToText(answer);
}

}  // namespace

_bstr_t CTextProvider::GetTextByKey(const _bstr_t& key) const {
  _bstr_t answer;
  TryTranslate(key, answer);
  return answer;
}

_bstr_t CTextProvider::GetTextById(TextId id) const {
  _bstr_t answer;
  if (!TryTranslate(L"UI_TEXT_" + FormatUInt32(static_cast<std::uint32_t>(id)), answer)) {
    for (const auto& [defaultId, text] : kDefaultTexts) {
      if (defaultId == id) {
        return text;
      }
    }
  }
  return answer;
}

_bstr_t CTextProvider::Translate(const _bstr_t& key) const {
  const _bstr_t answer = GetTextByKey(key);
  return com::StartsWith(answer, kMissingMark) ? key : answer;
}

bool CTextProvider::TryTranslate(const _bstr_t& key, _bstr_t& answer) const {
  const _bstr_t missing = kMissingMark + key;
  answer = (textInterface_ ? Ask(textInterface_, key) : Ask(services_, key)).value_or(missing);
  return !com::Equals(answer, missing);
}
