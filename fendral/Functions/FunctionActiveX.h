// A function whose user interface is an ActiveX control. It is not available while that is open.
#pragma once

#include "fendral/Functions/FunctionBase.h"

class CUIManager;

class CFunctionActiveX : public CFunctionBase,
                         public IFunctionActiveXInfo,
                         public IFunctionCommand {
 public:
  CFunctionActiveX(long id, const _bstr_t& progId, CUIManager* uiManager)
      : CFunctionBase(id), progId_(progId), uiManager_(uiManager) {}

  bool IsAvailable(ApplicationId phase) const override;
  _bstr_t GetProgId() const override { return progId_; }
  // Asks the frame to open the control.
  void Execute(const _bstr_t& invokeId, IDTMNotification* notification) override;

 private:
  const _bstr_t progId_;
  CUIManager* const uiManager_;
};
