// What the core asks of the frame: user interfaces, dialogs and the lock on the data set.
#include "fendral/Base/CatchLadders.h"
#include "fendral/Core/DTMBaseImpl.h"

bool CDTMBaseImpl::OpenActiveXRequest(const _bstr_t& functionCall) {
  return RunLogged(this, [&] {
    VerifyCondition(FrameOperation::ActiveX);
    const auto activeX = frame_->Get<IFdtActiveX>();
    VARIANT_BOOL answer = VARIANT_TRUE;
    return activeX &&
           IsAccepted(activeX->OpenActiveXControlRequest(GetSystemTag(), functionCall, &answer),
                      answer);
  });
}

bool CDTMBaseImpl::CloseActiveXRequest(const _bstr_t& invokeId, bool decoupled) {
  if (!decoupled) {
    return frame_->CloseActiveXRequest(invokeId);
  }
  return RunLogged(this, [&] {
    VerifyCondition(FrameOperation::ActiveX);
    return decoupler_ && decoupler_->PostDecoupledCall(invokeId);
  });
}

_bstr_t CDTMBaseImpl::UserDialog(const _bstr_t& dialog) {
  return RunLogged(this, [&] {
    VerifyCondition(FrameOperation::Dialog);
    const auto dialogs = frame_->Get<IFdtDialog>();
    _bstr_t answer;
    if (dialogs && SUCCEEDED(dialogs->UserDialog(GetSystemTag(), dialog, answer.GetAddress()))) {
      return answer;
    }
    Log(LogLevel::Warning, this, "CDTMBaseImpl::UserDialog", L"UserDialog failed!");
    return _bstr_t();
  });
}

bool CDTMBaseImpl::LockDataSet() {
  const Location method = "CDTMBaseImpl::LockDataSet";
  if (!AskContainer(FrameOperation::LockDataSet, &IFdtContainer::LockDataSet)) {
    Log(LogLevel::Warning, this, method, L"Cannot lock DTM dataset");
    return false;
  }
  Log(LogLevel::LibraryTrace, this, method, L"DataSet was successfully locked", GetSystemTag());
  return true;
}

bool CDTMBaseImpl::UnlockDataSet() {
  const Location method = "CDTMBaseImpl::UnlockDataSet";
  if (!AskContainer(FrameOperation::UnlockDataSet, &IFdtContainer::UnlockDataSet)) {
    Log(LogLevel::Warning, this, method, L"UnlockDataSet failed!");
    return false;
  }
  Log(LogLevel::LibraryTrace, this, method, L"DataSet was successfully unlocked", GetSystemTag());
  return true;
}

bool CDTMBaseImpl::AskContainer(FrameOperation operation, ContainerRequest request) {
  return RunLogged(this, [&] {
    VerifyCondition(operation);
    const auto container = GetContainer();
    VARIANT_BOOL answer = VARIANT_FALSE;
    return container && IsAccepted((container.Get()->*request)(GetSystemTag(), &answer), answer);
  });
}
