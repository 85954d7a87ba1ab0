// The wrapper around the COM methods of CDTMBase, once for each kind of answer. A method with a
// shape of its own puts it together from Serve and one of the Run steps.
#pragma once

#include "fendral/Base/CatchLadders.h"
#include "fendral/Base/Conversions.h"
#include "fendral/Face/DTMBase.h"

// The border of a COM method.
HRESULT CDTMBase::ServeUntraced(bool hasResultPointer, auto&& body) noexcept {
  const std::shared_ptr<void> life = life_;
  return hasResultPointer ? com::Guard(body) : E_POINTER;
}

HRESULT CDTMBase::Serve(const Location& method, bool hasResultPointer, auto&& body) noexcept {
  LogEntry(this, method);
  return ServeUntraced(hasResultPointer, body);
}

// Logs a refusal or a failure. Answers the work's flag; for work without one, whether it completed.
bool CDTMBase::RunAdmitted(const Location& method, StateTest test, auto&& work) noexcept {
  return RunLogged(
      this,
      [&] {
        Admit(method, test);
        return work();
      },
      method.WithoutMethod());
}

HRESULT CDTMBase::RunForStatus(const Location& method, StateTest test, auto&& work) noexcept {
  return RunAdmitted(method, test, work) ? S_OK : E_FAIL;
}

// A failure becomes the HRESULT of its error code, with COM error information.
HRESULT CDTMBase::RunForErrorInfo(const Location& method, auto&& work) {
  const CBaseException error = RunCatching(method, [&] {
    Admit(method, kInAnyState);
    work();
  });
  if (!error.IsSet()) {
    return S_OK;
  }
  LogException(this, error);
  return error.ToErrorInfo();
}

// These three answer S_OK also after a failure, which shows in the result at most.
HRESULT CDTMBase::Answer(const Location& method, auto&& work) noexcept {
  return Serve(method, true, [&] { RunAdmitted(method, kInAnyState, work); });
}

HRESULT CDTMBase::AnswerFlag(const Location& method, StateTest test, VARIANT_BOOL* result,
                             auto&& work) noexcept {
  return Serve(method, result,
               [&] { *result = CConversions::to_variant_bool(RunAdmitted(method, test, work)); });
}

// The work fills a text, which is handed out as far as it got, and logged under the trace if any.
HRESULT CDTMBase::AnswerText(const Location& method, StateTest test, BSTR* result, auto&& work,
                             const wchar_t* trace) noexcept {
  return Serve(method, result, [&] {
    *result = nullptr;
    _bstr_t text;
    RunAdmitted(method, test, [&] { work(text); });
    if (trace) {
      Log(LogLevel::LibraryTrace, this, method, trace, text);
    }
    *result = com::ToBstr(text);
  });
}

// A failure answers a plain E_FAIL.
HRESULT CDTMBase::AnswerStatus(const Location& method, StateTest test, auto&& work) noexcept {
  return Serve(method, true, [&] { return RunForStatus(method, test, work); });
}

HRESULT CDTMBase::AnswerErrorInfo(const Location& method, auto&& work) noexcept {
  return Serve(method, true, [&] { return RunForErrorInfo(method, work); });
}

// The same for work that answers a text.
HRESULT CDTMBase::AnswerErrorInfo(const Location& method, BSTR* result, const wchar_t* failureText,
                                  auto&& work) noexcept {
  return Serve(method, result, [&] {
    *result = nullptr;
    _bstr_t text = failureText;
    const HRESULT status = RunForErrorInfo(method, [&] { text = work(); });
    *result = com::ToBstr(text);
    return status;
  });
}
