// The hub of one parameter view: it owns the application views, shows one of them at a time, hands
// events to the edit model and distributes the DTM's status updates.
#pragma once

#include <map>
#include <memory>

#include "StelmarGUI/Interfaces/UIController.h"
#include "StelmarGUI/Interfaces/UIEditModel.h"
#include "StelmarGUI/Support/KeyboardHook.h"
#include "platform/ui/Splitter.h"

class CActionArea;
class CIdentificationArea;
class CNavigationArea;
class CStatusArea;
class CToolbarArea;

// Any call that reaches the DTM may come back with the views rebuilt or the controller shut down. A
// view that is destroyed meanwhile loses its window at once, but its object stays until the
// running ui::CallScope ends.
class CUIController final : public IUIController {
 public:
  // None is owned, and each may be null.
  struct Areas {
    CActionArea* actions = nullptr;
    CIdentificationArea* identification = nullptr;
    CStatusArea* status = nullptr;
    CToolbarArea* toolbar = nullptr;
    CNavigationArea* navigation = nullptr;
  };

  void SetKeyboardGroup(KeyboardGroup group) { keyboardGroup_ = group; }
  void SetSplitter(ui::Splitter* splitter) { splitter_ = splitter; }
  void SetAreas(const Areas& areas) { areas_ = areas; }
  void SetEditModel(IUIEditModel* editModel) { editModel_ = editModel; }

  int GetNavigationAreaWidth() const { return navigationWidth_; }
  double GetNavigationAreaWidthRatio() const { return navigationWidthRatio_; }

  // An exception from one receiver keeps the update from those after it.
  void OnUpdateUI(UpdateType type, const _bstr_t& text);

  // Destroys the views and forgets the splitter, the areas and the edit model.
  void Shutdown();

  IApplicationView* FindViewByWindow(HWND window) const;

  // IUIController
  bool DispatchEvent(const CUIEventBase& event) override;
  void ActivateView(ViewId id) override;
  void ForwardViewData(ViewId id, const _bstr_t& data) override { SetViewData(id, data); }
  void SetViewData(ViewId id, const _bstr_t& data) override;
  void ParseLayoutDescription(const _bstr_t& layout) override;
  bool AddView(ViewId id, std::unique_ptr<IApplicationView> view) override;
  HWND GetSplitterWindow() const override { return splitter_ ? splitter_->Handle() : nullptr; }
  void RemoveAllViews() override;
  void DestroyView(std::unique_ptr<IApplicationView> view) override;
  void RemoveView(ViewId id) override;
  ViewId GetActiveViewId() const override { return activeViewId_; }
  IIdentificationArea* GetIdentificationArea() const override;
  IActionArea* GetActionArea() const override;
  IStatusArea* GetStatusArea() const override;
  IToolbarArea* GetToolbarArea() const override;
  INavigationArea* GetNavigationArea() const override;
  IApplicationView* GetView(ViewId id) const override;
  void SetActionAreaHidden(bool hidden) override;
  void SetToolbarHidden(bool hidden) override;
  void SetNavigationAreaHidden(bool hidden) override;
  bool IsNavigationAreaHidden() const override {
    return splitter_ && splitter_->IsRightPaneAlone();
  }
  bool IsRegistered() const override { return registered_; }
  void SetRegistered(bool registered) override { registered_ = registered; }
  bool IsPrivateDialogEnabled() const override { return privateDialogEnabled_; }
  void SetPrivateDialogEnabled(bool enabled) override { privateDialogEnabled_ = enabled; }
  void SetNavigationAreaWidth(int pixels) override { navigationWidth_ = pixels; }
  void SetNavigationAreaWidthRatio(double ratio) override { navigationWidthRatio_ = ratio; }
  void ShowHelp(int sourceId, int helpContextId) override;
  void SetUserLevel(const _bstr_t& level) override;
  _bstr_t GetUserLevel() const override { return userLevel_; }
  bool IsEditable() const override { return !editModel_ || editModel_->IsEditable(); }
  void RefreshAllViews() override;
  void SetGuiId(const _bstr_t& guiId) override { guiId_ = guiId; }
  _bstr_t GetGuiId() const override { return guiId_; }
  void OnViewStateChanged(ViewId id) override;
  void SetTextResource(ITextResource* resource) override { textResource_ = resource; }
  ITextResource* GetTextResource() const override { return textResource_; }
  void SetForwardUpdatesToViews(bool forward) override { forwardUpdatesToViews_ = forward; }
  bool IsBusy() const override { return busy_; }

 private:
  // Visits the views in id order, passing over those that go meanwhile.
  template <class Action>
  void ForEachView(Action action);

  void HideShownView();
  void ReadUserSituation(const _bstr_t& dtmInfo);
  void RequestLayout() const;

  KeyboardGroup keyboardGroup_ = nullptr;
  int navigationWidth_ = ui::Splitter::kMiddle;
  double navigationWidthRatio_ = 0;
  std::map<ViewId, std::unique_ptr<IApplicationView>> views_;
  ui::Splitter* splitter_ = nullptr;
  Areas areas_;
  IUIEditModel* editModel_ = nullptr;
  bool registered_ = false;
  bool privateDialogEnabled_ = false;
  ViewId activeViewId_ = kNoView;
  ITextResource* textResource_ = nullptr;
  _bstr_t userLevel_;
  _bstr_t guiId_;
  bool forwardUpdatesToViews_ = false;
  bool busy_ = false;
};
