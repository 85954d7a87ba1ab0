// A view that holds one control at a time. Its window stays hidden, so that no other test takes
// the focus from it.
#pragma once

#include <map>

#include "StelmarGUI/Controls/FdtControlFactory.h"
#include "StelmarGUI/Interfaces/Layout.h"
#include "StelmarGUI/Support/TextProvider.h"
#include "StelmarGUI/Support/XmlUtilities.h"
#include "platform/ui/Window.h"
#include "platform/ui/WindowFunctions.h"
#include "tests/StelmarGUI/FakeController.h"
#include "tests/support/Testing.h"

using Lines = FakeController::Lines;

class FakeView : public IApplicationView, public ui::Window {
 public:
  void Open() { CreateHandle({.bounds = {0, 0, 800, 600}, .style = WS_POPUP}); }

  HWND GetWindow() const override { return Handle(); }
  void AddTooltip(HWND window, const _bstr_t& text) override { tooltips[window] = text; }
  void RemoveTooltip(HWND window) override { tooltips.erase(window); }
  void UpdateViewState(ControlId) override { ++stateChanges; }

  ViewId GetViewId() const override { return 7; }
  bool IsActive() const override { return true; }
  void Activate() override {}
  void Deactivate() override {}
  void SetData(const _bstr_t&) override {}
  void SetController(IUIController*) override {}
  ViewState GetViewState() const override { return ViewState::Normal; }
  void OnUpdateUI(UpdateType, const _bstr_t&) override {}
  _bstr_t GetListOfControls() const override { return L""; }
  void RefreshControls() override {}

  std::map<HWND, _bstr_t> tooltips;
  int stateChanges = 0;
};

class ControlFixture : public testing::Test {
 protected:
  // The windows of a labelled control, in the order in which they are made.
  enum Part { kLabel, kIcon, kField };

  ControlFixture() { controller_.texts = &texts_; }

  // Replaces the view's window and its control.
  IFdtControl* Build(const _bstr_t& element, const _bstr_t& areaAttributes = L"") {
    control_.reset();
    view_.Open();
    const xml::Document layout = LoadXmlDocument(L"<ApplicationArea " + areaAttributes + L">" +
                                                 element + L"</ApplicationArea>");
    control_ = GetControlFactory().CreateControl(xml::GetChildren(xml::GetRoot(layout)).at(0),
                                                 &view_, &controller_);
    if (control_) {
      control_->SetView(view_.GetViewId());
    }
    return control_.get();
  }

  // With the id 1, the tag T and, for the kinds that take them, three choices or bit masks.
  IFdtControl* BuildKind(const _bstr_t& kind, const _bstr_t& attributes = L"",
                         const _bstr_t& areaAttributes = L"") {
    return Build(L"<" + kind + L" controlId='1' tag='T' " + attributes +
                     LR"(>
        <Choice caption='Low' tag='l'/><Choice caption='Mid' tag='m'/>
        <Choice caption='Top' tag='t'/>
        <BitEnumerator value='1' label='One'/><BitEnumerator value='2' label='Two' tooltip='Tip'/>
        <BitEnumerator value='12' label='Both upper bits'/></)" +
                     kind + L">",
                 areaAttributes);
  }

  void Give(const _bstr_t& attributes, const _bstr_t& children = L"") {
    const _bstr_t text = L"<ControlData " + attributes + L">" + children + L"</ControlData>";
    control_->SetData(xml::GetRoot(LoadXmlDocument(text)));
  }

  // Null past the last one.
  static HWND ChildOf(HWND parent, int index) {
    HWND child = GetWindow(parent, GW_CHILD);
    for (; index > 0; --index) {
      child = GetWindow(child, GW_HWNDNEXT);
    }
    return child;
  }
  HWND Child(int index) const { return ChildOf(view_.Handle(), index); }
  LRESULT Send(int index, UINT id, WPARAM wParam = 0, LPARAM lParam = 0) const {
    return SendMessageW(Child(index), id, wParam, lParam);
  }
  ILayoutItem& Item() const { return dynamic_cast<ILayoutItem&>(*control_); }

  // Replaces the text of the field, as a user does.
  static void Type(HWND field, std::wstring_view text) {
    SetFocus(field);
    SendMessageW(field, EM_SETSEL, 0, -1);
    for (const wchar_t character : text) {
      SendMessageW(field, WM_CHAR, character, 0);
    }
  }
  void Leave() const { SetFocus(view_.Handle()); }

  CTextProvider texts_;
  FakeController controller_;
  FakeView view_;
  std::unique_ptr<IFdtControl> control_;
};
