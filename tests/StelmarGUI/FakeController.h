// A controller that writes down what it is told. Tests set its public members.
#pragma once

#include <functional>
#include <map>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "StelmarGUI/Interfaces/UIController.h"
#include "StelmarGUI/Interfaces/UIEvents.h"

// An event comes in through DispatchEvent, which has it call the matching handler below; the
// handler adds a line to events_. Direct calls are kept apart in calls_, so a test can check
// either list alone. Taking a list also empties it.
class FakeController : public IUIController, private IUIEventCallback {
 public:
  using Lines = std::vector<std::string>;

  // One line for each event since the last time, such as "text 7/1 Port=502 valid" (view 7, control
  // 1) or "action 2 toggle=2 tag=Apply".
  Lines TakeEvents() { return std::exchange(events_, {}); }
  // The same for the calls that a real controller would act on, such as "ActivateView 3".
  Lines TakeCalls() { return std::exchange(calls_, {}); }

  // Runs inside every dispatch, after the event was written down.
  std::function<void()> onEvent;
  // Controls read this when they are built or refreshed, so a test that changes it later calls
  // RefreshEditable.
  bool editable = true;
  // Not owned. Whoever sets it keeps it alive for as long as controls may ask for texts.
  ITextResource* texts = nullptr;
  ViewId activeView = kNoView;
  // Owns the views, so erasing an entry destroys its view.
  std::map<ViewId, std::unique_ptr<IApplicationView>> views;

  bool DispatchEvent(const CUIEventBase& event) override {
    // The event picks the handler itself, so its type needn't be tested here. The line is written
    // before onEvent runs and thus survives even if onEvent destroys the sender. For the same
    // reason the event isn't touched afterwards.
    event.Dispatch(*this);
    // Calling an empty std::function would throw.
    if (onEvent) {
      onEvent();
    }
    return true;
  }

  void ActivateView(ViewId id) override {
    // Only the id is noted. The view isn't activated, nor is it checked that there is one with
    // this id.
    activeView = id;
    Write(calls_, "ActivateView ", id);
  }
  void OnViewStateChanged(ViewId id) override { Write(calls_, "OnViewStateChanged ", id); }
  void ShowHelp(int sourceId, int helpContextId) override {
    Write(calls_, "ShowHelp ", sourceId, ' ', helpContextId);
  }
  void SetNavigationAreaHidden(bool hidden) override {
    Write(calls_, "SetNavigationAreaHidden ", hidden);
  }

  bool AddView(ViewId id, std::unique_ptr<IApplicationView> view) override {
    // If the id is taken, the view already there stays, the result is false and the new view is
    // destroyed with the parameter.
    return views.try_emplace(id, std::move(view)).second;
  }
  IApplicationView* GetView(ViewId id) const override {
    // The check comes first because at() throws for an unknown id.
    return views.contains(id) ? views.at(id).get() : nullptr;
  }
  // An unknown id is ignored. activeView keeps its value even if it named the removed view.
  void RemoveView(ViewId id) override { views.erase(id); }
  void RemoveAllViews() override { views.clear(); }
  ViewId GetActiveViewId() const override { return activeView; }
  bool IsEditable() const override { return editable; }
  void SetTextResource(ITextResource* resource) override { texts = resource; }
  ITextResource* GetTextResource() const override { return texts; }

  // From here on the calls leave no line and the getters give fixed answers, so TakeCalls can't
  // show whether one of them was made.
  void ForwardViewData(ViewId, const _bstr_t&) override {}
  void SetViewData(ViewId, const _bstr_t&) override {}
  void ParseLayoutDescription(const _bstr_t&) override {}
  HWND GetSplitterWindow() const override { return nullptr; }
  // The view is passed by value, so it is destroyed although the body is empty.
  void DestroyView(std::unique_ptr<IApplicationView>) override {}
  IIdentificationArea* GetIdentificationArea() const override { return nullptr; }
  IActionArea* GetActionArea() const override { return nullptr; }
  IStatusArea* GetStatusArea() const override { return nullptr; }
  IToolbarArea* GetToolbarArea() const override { return nullptr; }
  INavigationArea* GetNavigationArea() const override { return nullptr; }
  void SetActionAreaHidden(bool) override {}
  void SetToolbarHidden(bool) override {}
  bool IsNavigationAreaHidden() const override { return false; }
  bool IsRegistered() const override { return true; }
  void SetRegistered(bool) override {}
  bool IsPrivateDialogEnabled() const override { return true; }
  void SetPrivateDialogEnabled(bool) override {}
  void SetNavigationAreaWidth(int) override {}
  void SetNavigationAreaWidthRatio(double) override {}
  void SetUserLevel(const _bstr_t&) override {}
  _bstr_t GetUserLevel() const override { return L""; }
  void RefreshAllViews() override {}
  void SetGuiId(const _bstr_t&) override {}
  _bstr_t GetGuiId() const override { return L""; }
  void SetForwardUpdatesToViews(bool) override {}
  bool IsBusy() const override { return false; }

 private:
  // Joins the pieces without separators, so callers pass their own spaces. A bool comes out as 1
  // or 0, as in "SetNavigationAreaHidden 1". The result is true so that handlers can return it
  // directly.
  static bool Write(Lines& lines, const auto&... pieces) {
    std::ostringstream line;
    (line << ... << pieces);
    lines.push_back(line.str());
    return true;
  }
  // Puts the common start before the value: view 7, control 1 and tag T give "text 7/1 T=" for the
  // kind text.
  bool WriteEdit(const char* kind, const CControlEvent& event, const auto&... value) {
    return Write(events_, kind, ' ', event.GetViewId(), '/', event.GetControlId(), ' ',
                 com::Narrow(event.GetTag()), '=', value...);
  }
  static const char* Validity(bool valid) { return valid ? " valid" : " invalid"; }
  // Tag first, then caption, such as "m (Mid)". In a combo event with index 1 this becomes "combo
  // 7/1 T=m (Mid) at 1".
  static std::string Describe(const CChoice& choice) {
    return com::Narrow(choice.GetTag()) + " (" + com::Narrow(choice.GetCaption()) + ")";
  }

  bool OnActionEvent(const CActionEvent& event) override {
    return Write(events_, "action ", event.GetActionId(),
                 " toggle=", static_cast<int>(event.GetToggleState()),
                 " tag=", com::Narrow(event.GetTag()));
  }
  bool OnViewActivatedEvent(const CViewActivatedEvent& event) override {
    return Write(events_, "activated ", event.GetViewId());
  }
  bool OnViewRequestEvent(const CViewRequestEvent& event) override {
    return Write(events_, "request ", event.GetViewId());
  }
  bool OnTextDataSetEvent(const CTextDataSetEvent& event) override {
    return WriteEdit("text", event, com::Narrow(event.GetText()), Validity(event.IsValid()));
  }
  bool OnBitEnumSetEvent(const CBitEnumSetEvent& event) override {
    return WriteEdit("bits", event, event.GetValue(), Validity(event.IsValid()));
  }
  bool OnComboBoxSetEvent(const CComboBoxSetEvent& event) override {
    return WriteEdit("combo", event, Describe(event.GetChoice()), " at ", event.GetSelectedIndex());
  }
  bool OnOptionSetEvent(const COptionSetEvent& event) override {
    return WriteEdit("option", event, Describe(event.GetChoice()));
  }

  Lines events_;
  Lines calls_;
};
