/*
 * Gathers errors of several kinds into one exception value, lets each place that passes it on add
 * its location, and finally hands it to COM. The constructors for COM and standard errors delegate
 * to the first one, which formats the location and marks the error as set. The error text is
 * looked up when asked for, so it follows the language current at that time.
 */
#include "fendral/Base/BaseException.h"

#include "fendral/Base/DefaultErrorTexts.h"
#include "fendral/Base/LanguageSupport.h"
#include "platform/com/Ptr.h"
#include "platform/com/Scoped.h"

CBaseException::CBaseException(const Location& location, ErrorCode code, const _bstr_t& message)
    : location_(location.Format()), message_(message), code_(code), isSet_(true) {}

CBaseException::CBaseException(const Location& location, const _bstr_t& errorText,
                               const _bstr_t& message)
    : CBaseException(location, ErrorCode::NotSpecified, message) {
  // GetErrorText returns this text only under the code NotSpecified, which is why that code is
  // passed on above.
  ownErrorText_ = errorText;
}

CBaseException::CBaseException(const Location& location, const _com_error& error)
    : CBaseException(location, ErrorCode::ComException, FormatComErrorReport(error)) {}

CBaseException::CBaseException(const Location& location, const std::exception& error)
    : CBaseException(location, ErrorCode::StandardException, com::Widen(error.what())) {}

CBaseException::CBaseException(const Location& context, const CBaseException& error)
    : CBaseException(error) {
  // Needed for a default-constructed source, which is not set and would otherwise still stand for
  // no error.
  isSet_ = true;
  AddContext(context);
}

CBaseException::CBaseException(const Location& context, const IBaseExceptionAdapter& error)
    : message_(error.GetMessage()), code_(ErrorCode{error.GetErrorCode()}), isSet_(true) {
  AddContext(context);
}

_bstr_t CBaseException::GetErrorText() const {
  if (code_ == ErrorCode::NotSpecified) {
    return ownErrorText_;
  }
  CLanguageSupport& language = *GetLanguageSupport();
  const _bstr_t key = language.GetErrorTextKey(code_);
  return language.HasText(key) ? language.GetText(key) : GetDefaultErrorTexts()->GetText(code_);
}

void CBaseException::AddContext(const Location& context) {
  // The newest place goes on top: an error from A passed on by B reads "B", then "A" on the next
  // line.
  location_ = context.Format() + L"\n" + location_;
}

void CBaseException::AddContextAndThrow(const Location& context) {
  AddContext(context);
  // Throws a copy of type CBaseException, so a derived class that must keep its type has to
  // override this method.
  throw *this;
}

HRESULT CBaseException::ToErrorInfo(REFCLSID classId, REFIID interfaceId) const noexcept {
  // Publishing is optional: if a step in here fails, the caller still gets the HRESULT below.
  com::Attempt([&] {
    com::Ptr<ICreateErrorInfo> info;
    com::Check(CreateErrorInfo(info.Put()));
    info->SetGUID(interfaceId);
    com::UniqueTaskText progId;
    // The result is not checked because a class without a ProgID, such as CLSID_NULL, is a normal
    // case; the source is then left out.
    ProgIDFromCLSID(classId, com::Out(progId));
    if (progId) {
      info->SetSource(progId.get());
    }
    info->SetDescription(GetErrorText());
    SetErrorInfo(0, com::Query<IErrorInfo>(info));
  });
  return ToHResult(code_);
}

_bstr_t FormatComErrorReport(const _com_error& error) {
  return L"Report:\nDescription: " + error.Description() + L"\nError Message: " +
         error.ErrorMessage() + L"\nSource: " + error.Source() + L"\n";
}
