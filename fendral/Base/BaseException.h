// The one exception type of the framework: a code that selects a translatable error text, a free
// message, and the location where it arose, below a line for each place that passed it on.
#pragma once

#include <exception>

#include "fendral/Base/BaseExceptionAdapter.h"
#include "fendral/Base/ErrorCode.h"
#include "fendral/Base/Location.h"

class CBaseException {
 public:
  // Stands for the absence of an error.
  CBaseException() = default;
  CBaseException(const Location& location, ErrorCode code, const _bstr_t& message = {});
  CBaseException(const Location& location, const _bstr_t& errorText, const _bstr_t& message);
  CBaseException(const Location& location, const _com_error& error);
  CBaseException(const Location& location, const std::exception& error);
  CBaseException(const Location& context, const CBaseException& error);
  CBaseException(const Location& context, const IBaseExceptionAdapter& error);
  virtual ~CBaseException() = default;

  bool IsSet() const { return isSet_; }
  ErrorCode GetErrorCode() const { return code_; }
  _bstr_t GetMessage() const { return message_; }
  _bstr_t GetLocation() const { return location_; }
  // In the current language if that has a text for the code, else in English.
  virtual _bstr_t GetErrorText() const;

  void AddContext(const Location& context);
  [[noreturn]] virtual void AddContextAndThrow(const Location& context);

  // Publishes the error text as the thread's COM error information and answers the code as HRESULT.
  HRESULT ToErrorInfo(REFCLSID classId = CLSID_NULL, REFIID interfaceId = IID_NULL) const noexcept;

 private:
  _bstr_t location_;
  _bstr_t message_;
  _bstr_t ownErrorText_;
  ErrorCode code_ = ErrorCode::NotSpecified;
  bool isSet_ = false;
};

// The description, message and source of a COM error, a line for each.
_bstr_t FormatComErrorReport(const _com_error& error);
