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
  return AskContainer("CDTMBaseImpl::LockDataSet", FrameOperation::LockDataSet,
                      &IFdtContainer::LockDataSet,
                      {L"DataSet was successfully locked", L"Cannot lock DTM dataset"});
}

bool CDTMBaseImpl::UnlockDataSet() {
  return AskContainer("CDTMBaseImpl::UnlockDataSet", FrameOperation::UnlockDataSet,
                      &IFdtContainer::UnlockDataSet,
                      {L"DataSet was successfully unlocked", L"UnlockDataSet failed!"});
}

bool CDTMBaseImpl::AskContainer(const Location& method, FrameOperation operation,
                                ContainerRequest request, const AnswerTexts& texts) {
  const bool granted = RunLogged(this, [&] {
    VerifyCondition(operation);
    const auto container = GetContainer();
    VARIANT_BOOL answer = VARIANT_FALSE;
    return container && IsAccepted((container.Get()->*request)(GetSystemTag(), &answer), answer);
  });
  if (granted) {
    Log(LogLevel::LibraryTrace, this, method, texts.granted, GetSystemTag());
  } else {
    Log(LogLevel::Warning, this, method, texts.refused);
  }
  return granted;
}
