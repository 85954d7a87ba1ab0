// A view with its window, and controls that have none.
#pragma once

#include <functional>

#include "StelmarGUI/Views/GenericViews.h"
#include "tests/StelmarGUI/HostFixture.h"

// One object serves as a control of the view and as an item of a layout. Tests set the fields that
// the getters return, and read back what SetView and MoveTo stored.
struct FakeControl : IFdtControl, ILayoutItem {
  ControlId GetControlId() const override { return id; }
  _bstr_t GetTag() const override { return tag; }
  ControlState GetState() const override { return state; }
  void SetView(ViewId newView) override { view = newView; }
  // Calling an empty std::function throws std::bad_function_call, so a test has to set the
  // callback for data, destruction or refresh before the view makes that call.
  void SetData(IXMLDOMNode* data) override { onData(data); }
  void Destroy() override { onDestroy(); }
  void RefreshEditable() override { onRefresh(); }

  SIZE GetSize() const override { return size; }
  POINT GetPosition() const override { return position; }
  void MoveTo(int x, int y) override { position = {x, y}; }
  int GetGroupType() const override { return group; }
  bool IsNewRow() const override { return newRow; }
  int GetColumn() const override { return column; }

  void Create() override {}
  void SetLabel(const _bstr_t&) override {}
  _bstr_t GetTypeName() const override { return L""; }
  bool IsEditable() const override { return true; }
  void SetIcon(HWND, HICON) override {}
  // Stores nothing: a test sets newRow and column through the fields.
  void SetNewRow(bool) override {}
  void SetColumn(int) override {}

  ControlId id = 0;
  _bstr_t tag;
  ControlState state = ControlState::Normal;
  ViewId view = 0;
  SIZE size = {};
  POINT position = {};
  int group = 0;
  bool newRow = false;
  int column = 0;
  std::function<void(IXMLDOMNode*)> onData;
  std::function<void()> onDestroy;
  std::function<void()> onRefresh;
};

class ViewFixture : public HostFixture {
 protected:
  ViewFixture() {
    view_->Create(host_.Handle());
    view_->SetViewId(7);
    view_->SetController(&controller_);
  }

  // The id is set before AddControl, which compares it with those already taken. The id must be
  // free, because the view destroys a duplicate and the returned reference would be of no use. The
  // reference is valid no longer than the view keeps the control.
  FakeControl& Add(ControlId id, const _bstr_t& tag = L"") {
    auto control = std::make_unique<FakeControl>();
    FakeControl& added = *control;
    added.id = id;
    added.tag = tag;
    view_->AddControl(std::move(control));
    return added;
  }

  std::unique_ptr<CGenericApplicationView> view_ = std::make_unique<CGenericApplicationView>();
};
