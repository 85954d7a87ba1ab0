// The core's state and flags. A setter does its follow-up work only when the value changes.
#include "fendral/Base/CatchLadders.h"
#include "fendral/Base/Conversions.h"
#include "fendral/Core/DTMBaseImpl.h"

void CDTMBaseImpl::SetState(DtmState state, bool force, const _bstr_t& information) {
  RunWithContext("CDTMBaseImpl::SetState", [&] {
    if (GetState() != state) {
      stateMachine_.SetState(state, force, information);
    }
  });
}

void CDTMBaseImpl::VerifyCondition(DtmOperation operation) {
  if (!stateMachine_.IsConditionAllowed(operation)) {
    Reject("CDTMBaseImpl::VerifyCondition", CDTMStateMachine::GetConditionName(operation));
  }
}

void CDTMBaseImpl::VerifyCondition(FrameOperation operation) {
  if (!GetFdtVersionExtender().IsOutgoingConditionAllowed(operation)) {
    Reject("CDTMBaseImpl::VerifyCondition (outgoing)",
           CFdtVersionExtenderBase::GetOutgoingConditionName(operation));
  }
}

void CDTMBaseImpl::Reject(const Location& method, const _bstr_t& condition) {
  throw CBaseException(method, ErrorCode::RejectedByStateMachine,
                       condition + L" [State:" + CDTMStateMachine::GetStateName(GetState()) + L"]");
}

void CDTMBaseImpl::SetDataSetState(DataSetState state) {
  RunWithContext("CDTMBaseImpl::SetDataSetState", [&] {
    if (dataSetState_.exchange(state) != state) {
      persistenceManager_.SetModified();
      uiManager_.NotifyStatus(L"dataSetState", DataStateToString(state));
    }
  });
}

void CDTMBaseImpl::SetIsCommunicating(bool communicating) {
  RunWithContext("CDTMBaseImpl::SetIsCommunicating", [&] {
    if (communicating_.exchange(communicating) != communicating) {
      uiManager_.NotifyStatus(L"isCommunicating", CConversions::to_string(communicating));
    }
  });
}

void CDTMBaseImpl::CanOpenPrivateDialog(bool enabled) {
  RunWithContext("CDTMBaseImpl::CanOpenPrivateDialog", [&] {
    if (privateDialogEnabled_.exchange(enabled) != enabled) {
      uiManager_.NotifyStatus(L"isPrivateDialogEnabled", CConversions::to_string(enabled));
      SignalFunctionChanged();
    }
  });
}

void CDTMBaseImpl::SetIsModifiedInDevice(bool modified) {
  RunWithContext("CDTMBaseImpl::SetIsModifiedInDevice", [&] {
    if (modifiedInDevice_.exchange(modified) != modified) {
      persistenceManager_.SetModified();
      uiManager_.NotifyStatus(L"modifiedInDevice", CConversions::to_string(modified));
    }
  });
}

_bstr_t CDTMBaseImpl::GetDeviceTag() { return owner_ ? owner_->Callback_GetTag() : _bstr_t(); }

_bstr_t CDTMBaseImpl::GetVersionInfo() {
  if (!owner_) {
    throw CBaseException("CDTMBaseImpl::GetVersionInfo", ErrorCode::NotInitialized);
  }
  return owner_->Callback_GetVersionInfo();
}
