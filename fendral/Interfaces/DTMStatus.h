// The state, flags and identity of a DTM. Worker threads use it too.
#pragma once

#include "fendral/Base/Enumerations.h"
#include "fendral/Interfaces/DtmOperation.h"
#include "fendral/Interfaces/DtmState.h"
#include "fendral/Interfaces/FrameOperation.h"
#include "platform/com/Text.h"

class IDTMStatus {
 public:
  virtual ~IDTMStatus() = default;

  // Raises InvalidStateTransition unless forced. Observers get the information text.
  virtual void SetState(DtmState state, bool force = false, const _bstr_t& information = {}) = 0;
  virtual DtmState GetState() = 0;

  // Both raise RejectedByStateMachine for a call that the current state does not allow.
  virtual void VerifyCondition(DtmOperation operation) = 0;
  virtual void VerifyCondition(FrameOperation operation) = 0;

  virtual void SetDataSetState(DataSetState state) = 0;
  virtual DataSetState GetDataSetState() = 0;
  virtual void SetIsCommunicating(bool communicating) = 0;
  virtual void SetBusy(bool busy) = 0;
  virtual bool IsBusy() = 0;
  virtual void CanOpenPrivateDialog(bool enabled) = 0;
  virtual bool IsPrivateDialogEnabled() = 0;
  virtual void SetIsModifiedInDevice(bool modified) = 0;
  virtual bool IsModifiedInDevice() = 0;
  virtual void SetSystemGuiLabel(const _bstr_t& label) = 0;
  virtual _bstr_t GetSystemGuiLabel() = 0;

  virtual _bstr_t GetDeviceTag() = 0;
  virtual _bstr_t GetSystemTag() = 0;
  virtual _bstr_t GetVersionInfo() = 0;
  virtual FdtVersionNumber GetFdtVersion() = 0;
  virtual _bstr_t GetLanguage() = 0;
};
