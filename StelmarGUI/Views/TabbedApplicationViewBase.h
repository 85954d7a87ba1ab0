// Several pages of parameters under one view id. Most operations go to the current page.
#pragma once

#include <memory>

#include "StelmarGUI/Interfaces/ApplicationView.h"
#include "StelmarGUI/Views/TabbedControl.h"
#include "platform/ui/Dialog.h"

class CTabbedApplicationViewBase : public ui::Dialog,
                                   public IApplicationView,
                                   public ITabChangedHandler {
 public:
  ~CTabbedApplicationViewBase() override;

  // The page's window has to be a child of this view's.
  void AddPage(const _bstr_t& label, std::unique_ptr<IApplicationView> page);
  void SetViewId(ViewId id) { id_ = id; }

  ViewId GetViewId() const override { return id_; }
  HWND GetWindow() const override { return Handle(); }
  bool IsActive() const override { return active_; }
  void Activate() override;
  void Deactivate() override;
  void SetData(const _bstr_t& dataSet) override;
  void SetController(IUIController* controller) override { controller_ = controller; }
  // The pages keep their own tooltips and states.
  void AddTooltip(HWND, const _bstr_t&) override {}
  void RemoveTooltip(HWND) override {}
  void UpdateViewState(ControlId) override {}
  // The highest state of all pages.
  ViewState GetViewState() const override;
  void OnUpdateUI(UpdateType type, const _bstr_t& text) override;
  // Empty without pages.
  _bstr_t GetListOfControls() const override;
  void RefreshControls() override;

  void OnTabChanged(IApplicationView* newPage, IApplicationView* oldPage) override;

 protected:
  CTabbedApplicationViewBase() = default;
  ui::Result OnMessage(const ui::Message& message) override;

 private:
  IUIController* controller_ = nullptr;
  ViewId id_ = 0;
  bool active_ = false;
  CTabbedControl tabs_{*this};
};
