// A parameter view without its device: the binding to a DTM, and the control's window with its
// areas. The COM class adds the edit model and the GUI id.
#pragma once

#include <memory>

#include "StelmarGUI/Areas/ActionArea.h"
#include "StelmarGUI/Areas/IdentificationArea.h"
#include "StelmarGUI/Areas/NavigationArea.h"
#include "StelmarGUI/Areas/StatusArea.h"
#include "StelmarGUI/Areas/ToolbarArea.h"
#include "StelmarGUI/Controller/UIController.h"
#include "StelmarGUI/FdtSplitterWindow.h"
#include "StelmarGUI/Support/TextProvider.h"
#include "platform/ui/Dialog.h"

class CFdtActiveXImpl : public ui::Dialog {
 public:
  void SetGuiId(const _bstr_t& guiId) { guiId_ = guiId; }
  // The edit model is not owned.
  void SetEditModel(IUIEditModel* editModel) { editModel_ = editModel; }

  // Answers whether the control made its registration call. When it throws, nothing stays bound.
  bool Init(const _bstr_t& invokeId, const _bstr_t& functionCall, IUnknown* dtm);
  // Answers false when the edit model refuses to close.
  bool PrepareToRelease();
  void OnUpdateUI(UpdateType type, const VARIANT& data);

 protected:
  // Fills the window from the DTM, once the control has both.
  virtual void Start();
  virtual void LoadDtmInfo();
  // Not counted.
  virtual IUnknown* GetDtmActiveXControl() = 0;
  HWND GetHwnd() const { return Handle(); }

  ui::Result OnMessage(const ui::Message& message) override;

 private:
  bool Register();
  void Unbind();

  void OnInitDialog();
  void CreateChildren();
  void OnSize();
  void SetSplitterPosition();
  LRESULT OnToolTipText(NMTTDISPINFOW& request);
  void OnDestroy();

  KeyboardGroup GetKeyboardGroup() const { return this; }

  com::Ptr<IUnknown> dtm_;
  _bstr_t invokeId_;
  _bstr_t functionCall_;
  _bstr_t guiId_;
  bool registered_ = false;
  // Shared only so that the validator factory can tell when it is gone.
  const std::shared_ptr<CTextProvider> texts_ = std::make_shared<CTextProvider>();
  CFdtSplitterWindow splitter_;
  CNavigationArea navigation_;
  CStatusArea status_;
  CIdentificationArea identification_;
  CActionArea actions_;
  CToolbarArea toolbar_;
  CUIController controller_;
  IUIEditModel* editModel_ = nullptr;
  bool childrenCreated_ = false;
  bool usesTooltipRelay_ = false;
};
