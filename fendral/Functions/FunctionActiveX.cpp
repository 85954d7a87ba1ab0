#include "fendral/Functions/FunctionActiveX.h"

#include "fendral/Functions/UIManager.h"

bool CFunctionActiveX::IsAvailable(ApplicationId phase) const {
  return CFunctionBase::IsAvailable(phase) && !uiManager_->IsControlOpen(progId_, GetId());
}

void CFunctionActiveX::Execute(const _bstr_t& invokeId, IDTMNotification* notification) {
  const bool opened = uiManager_->OpenFunctionUserInterface(*this);
  if (notification) {
    notification->SignalFunctionFinished(invokeId, opened);
  }
}
