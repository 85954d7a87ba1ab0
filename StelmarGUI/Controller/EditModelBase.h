// What every edit model needs: its binding to the DTM and the rule of who may edit. It handles no
// event itself.
#pragma once

#include "StelmarGUI/Interfaces/UIController.h"
#include "StelmarGUI/Interfaces/UIEditModel.h"
#include "StelmarGUI/Interfaces/UIEvents.h"
#include "platform/com/Ptr.h"
#include "platform/idl/OptionalServices.h"
#include "platform/idl/Satellite.h"

class CEditModelBase : public IUIEditModel, public IUIEventCallback {
 public:
  // IUIEditModel
  void OnUpdateUI(UpdateType, const _bstr_t&) override {}
  void Initialize(IUIController* controller, ITextResource* textResource, IUnknown* dtm,
                  const _bstr_t& invokeId, const _bstr_t& guiId) override;
  void Terminate() override;
  bool DispatchEvent(const CUIEventBase& event) override { return event.Dispatch(*this); }
  void OnHelp(int, int) override {}
  void SetFunctionCall(const _bstr_t& functionCall) override { functionCall_ = functionCall; }
  void SetUserLevel(const _bstr_t& level) override { userLevel_ = level; }
  bool IsEditable() const override;
  bool CanClose() const override { return true; }
  void OnViewStateChanged(ViewId) override {}

  // IUIEventCallback
  bool OnActionEvent(const CActionEvent&) override { return false; }
  bool OnViewActivatedEvent(const CViewActivatedEvent&) override { return false; }
  bool OnViewRequestEvent(const CViewRequestEvent&) override { return false; }
  bool OnBitEnumSetEvent(const CBitEnumSetEvent&) override { return false; }
  bool OnComboBoxSetEvent(const CComboBoxSetEvent&) override { return false; }
  bool OnTextDataSetEvent(const CTextDataSetEvent&) override { return false; }
  bool OnOptionSetEvent(const COptionSetEvent&) override { return false; }

 protected:
  // Null until Initialize.
  IUIController* GetController() const { return controller_; }

  // Null when the DTM has none, and after Terminate. A reference of the caller's own, because the
  // frame may release the user interface during any call to the DTM.
  com::Ptr<IDTMBaseServices> GetServices() const { return services_; }

  _bstr_t GetInvokeId() const { return invokeId_; }

 private:
  IUIController* controller_ = nullptr;
  com::Ptr<IDTMInformationServices> information_;
  com::Ptr<IDTMBaseServices> services_;
  _bstr_t invokeId_;
  ITextResource* textResource_ = nullptr;
  _bstr_t functionCall_;
  _bstr_t userLevel_;
  _bstr_t guiId_;
};
