// One scrollable page of parameters. It owns its controls and its layout manager.
#pragma once

#include <map>
#include <memory>

#include "StelmarGUI/Interfaces/ApplicationView.h"
#include "StelmarGUI/Interfaces/FdtControl.h"
#include "StelmarGUI/Interfaces/Layout.h"
#include "StelmarGUI/Views/ViewTooltip.h"
#include "platform/ui/ScrollingDialog.h"

class CApplicationViewBase : public ui::ScrollingDialog,
                             public IApplicationView,
                             public IApplicationViewLayout {
 public:
  ~CApplicationViewBase() override;

  // The window is hidden at first.
  void Create(HWND parent) { CreateFromTemplate(templateId_, parent); }
  void SetViewId(ViewId id) { id_ = id; }
  // A control whose id is taken is destroyed.
  void AddControl(std::unique_ptr<IFdtControl> control);

  ViewId GetViewId() const override { return id_; }
  HWND GetWindow() const override { return Handle(); }
  bool IsActive() const override { return active_; }
  void Activate() override;
  void Deactivate() override;
  // A control that fails ends the distribution, and its error is passed on.
  void SetData(const _bstr_t& dataSet) override;
  void SetController(IUIController* controller) override { controller_ = controller; }
  void AddTooltip(HWND window, const _bstr_t& text) override { tooltip_.Add(window, text); }
  void RemoveTooltip(HWND window) override { tooltip_.Remove(window); }
  void UpdateViewState(ControlId id) override;
  ViewState GetViewState() const override { return state_; }
  void OnUpdateUI(UpdateType, const _bstr_t&) override {}
  _bstr_t GetListOfControls() const override;
  void RefreshControls() override;

  ILayoutManager* GetLayoutManager() const override { return layoutManager_.get(); }
  void SetLayoutManager(std::unique_ptr<ILayoutManager> manager) override;
  void SetScrollSize(int width, int height) override { SetContentSize({width, height}); }

 protected:
  explicit CApplicationViewBase(int templateId) : templateId_(templateId) {}
  ui::Result OnMessage(const ui::Message& message) override;

 private:
  void ForEachControl(const auto& visit);

  const int templateId_;
  IUIController* controller_ = nullptr;
  ViewId id_ = 0;
  std::unique_ptr<ILayoutManager> layoutManager_;
  // In the order of their ids, read as unsigned numbers.
  std::map<std::uint32_t, std::unique_ptr<IFdtControl>> controls_;
  CViewTooltip tooltip_;
  bool active_ = false;
  ViewState state_ = ViewState::Normal;
};
