// A view without controls that writes down what it is told.
#pragma once

#include <string>
#include <utility>

#include "StelmarGUI/Interfaces/ApplicationView.h"
#include "platform/ui/Window.h"

// Calls are added to one string in the order in which they arrive, each ending in a space, so a
// single comparison checks both the calls and their order. Queries leave no trace.
class FakePage : public IApplicationView, public ui::Window {
 public:
  explicit FakePage(ViewId id, ViewState initialState = ViewState::Normal)
      : state(initialState), id_(id) {}

  // Such as "activate data:text ".
  std::string TakeCalls() { return std::exchange(calls_, {}); }

  ViewId GetViewId() const override { return id_; }
  HWND GetWindow() const override { return Handle(); }
  ViewState GetViewState() const override { return state; }
  void Activate() override { calls_ += "activate "; }
  void Deactivate() override { calls_ += "deactivate "; }
  void SetData(const _bstr_t& text) override { calls_ += "data:" + com::Narrow(text) + " "; }
  void OnUpdateUI(UpdateType, const _bstr_t&) override { calls_ += "update "; }
  void RefreshControls() override { calls_ += "refresh "; }

  // Stays false even after Activate; a test has to look at the recorded calls instead.
  bool IsActive() const override { return false; }
  void SetController(IUIController*) override {}
  void AddTooltip(HWND, const _bstr_t&) override {}
  void RemoveTooltip(HWND) override {}
  void UpdateViewState(ControlId) override {}
  _bstr_t GetListOfControls() const override { return L""; }

  // Public so that a test can change it at any time. Nobody is told of the change; it shows at the
  // next GetViewState.
  ViewState state;

 private:
  const ViewId id_;
  std::string calls_;
};
