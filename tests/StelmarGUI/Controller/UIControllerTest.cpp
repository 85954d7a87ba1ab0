/*
 * Checks how the controller switches views, passes on updates and events, and copes with being
 * called again from inside its own calls. The recording views write into the same list as the edit
 * model, so one comparison shows the order across both. Code placed in model_.next runs in the
 * middle of an event, which is how the tests add, rebuild or close views at that moment.
 */
#include "StelmarGUI/Interfaces/UIEventsImpl.h"
#include "StelmarGUI/Views/GenericViews.h"
#include "tests/StelmarGUI/Controller/ControllerFixture.h"

namespace {

// Holds a reference to the model's list. TakeLines empties that list but keeps the object, so the
// reference stays valid.
struct RecordingView : CApplicationViewBase {
  explicit RecordingView(Lines& lines) : CApplicationViewBase(IDD_APPLICATION_VIEW), lines(lines) {}
  void OnUpdateUI(UpdateType, const _bstr_t&) override { Write(" updated"); }
  void RefreshControls() override { Write(" refreshed"); }
  void SetData(const _bstr_t& data) override { Write(" shows " + com::Narrow(data)); }
  void Write(const std::string& what) { lines.push_back(std::to_string(GetViewId()) + what); }

  Lines& lines;
};

class UIController : public ControllerFixture {
 protected:
  // Returns false for an id that is taken; the new view is then dropped and the earlier one stays.
  bool AddView(ViewId id) {
    auto view = std::make_unique<RecordingView>(model_.lines);
    view->Create(controller_.GetSplitterWindow());
    view->SetViewId(id);
    return controller_.AddView(id, std::move(view));
  }
};

TEST_F(UIController, ShowsOneViewAtATimeAndRequestsAMissingOne) {
  EXPECT_TRUE(AddView(1));
  const HWND first = GetViewWindow(1);
  EXPECT_FALSE(AddView(1));
  EXPECT_EQ(GetViewWindow(1), first);
  controller_.ActivateView(1);
  // The model is asked for view 5 but adds none, so view 1 stays active and visible.
  controller_.ActivateView(5);
  EXPECT_EQ(TakeLines(), Lines({"activated 1", "request 5"}));
  EXPECT_EQ(controller_.GetActiveViewId(), 1u);
  EXPECT_TRUE(ui::HasStyle(first, WS_VISIBLE));

  // This time the view is added during the request, and the same call goes on to activate it. The
  // controller must not count as busy here.
  model_.next = [&] {
    EXPECT_FALSE(controller_.IsBusy());
    AddView(5);
  };
  controller_.ActivateView(5);
  controller_.ForwardViewData(1, L"data");
  // No view has the id 9, and the data is dropped without a line.
  controller_.SetViewData(9, L"data");
  EXPECT_EQ(TakeLines(), Lines({"request 5", "activated 5", "1 shows data"}));
  EXPECT_FALSE(ui::HasStyle(first, WS_VISIBLE));
  EXPECT_FALSE(controller_.GetView(1)->IsActive());
  EXPECT_TRUE(controller_.GetView(5)->IsActive());
  EXPECT_EQ(splitter_.GetPane(ui::Splitter::Pane::Right), GetViewWindow(5));

  controller_.RemoveAllViews();
  EXPECT_FALSE(IsWindow(first));
  EXPECT_FALSE(controller_.GetView(5));
}

TEST_F(UIController, DistributesUpdatesAndRefreshesOnANewUserLevel) {
  AddView(2);
  AddView(1);
  controller_.ActivateView(2);
  TakeLines();
  const _bstr_t observer = L"<DTMInfo userLevel='observer' isPrivateDialogEnabled='1'/>";
  controller_.OnUpdateUI(UpdateType::DtmInfo, observer);
  // A new user level refreshes the views in the order of their ids, not of their adding. The
  // update then goes to the model first and to the active view 2 alone.
  EXPECT_EQ(TakeLines(), Lines({"1 refreshed", "2 refreshed", "model updated", "2 updated"}));

  controller_.SetForwardUpdatesToViews(true);
  // The level stays observer in all three rounds, so nothing is refreshed: it is repeated, then
  // missing, then sent with a type whose attributes are not read.
  for (const auto& [type, text] :
       {std::pair(1, observer),
        {1, L"<DTMInfo state='Online'/>"},
        {3, L"<DTMInfo userLevel='other' isPrivateDialogEnabled='0'/>"}}) {
    controller_.OnUpdateUI(UpdateType{type}, text);
    EXPECT_EQ(TakeLines(), Lines({"model updated", "1 updated", "2 updated"}));
    EXPECT_TEXT(controller_.GetUserLevel(), L"observer");
    EXPECT_TRUE(controller_.IsPrivateDialogEnabled());
  }

  // An exception of the model passes through to the caller, and the views do not get the update.
  model_.next = [] { throw _com_error(E_ABORT); };
  EXPECT_COM_ERROR(controller_.OnUpdateUI(UpdateType::DtmInfo, observer), E_ABORT);
  EXPECT_EQ(TakeLines(), Lines({"model updated"}));
}

TEST_F(UIController, IsBusyDuringADispatchAndPassiveWithoutAnEditModel) {
  // The error code carries the answer out of the event: E_ABORT if the controller was busy, E_FAIL
  // if not. The flag has to be reset although the dispatch ends in an exception.
  model_.next = [&] { throw _com_error(controller_.IsBusy() ? E_ABORT : E_FAIL); };
  EXPECT_COM_ERROR(controller_.DispatchEvent(CViewActivatedEventImpl(1)), E_ABORT);
  EXPECT_FALSE(controller_.IsBusy());

  controller_.SetEditModel(nullptr);
  EXPECT_FALSE(controller_.DispatchEvent(CViewActivatedEventImpl(1)));
  EXPECT_TRUE(controller_.IsEditable());
  // Has no effect without an edit model.
  controller_.SetNavigationAreaHidden(true);
  EXPECT_FALSE(controller_.IsNavigationAreaHidden());
}

TEST_F(UIController, HidingAnAreaAsksForANewLayout) {
  CActionArea actions;
  CToolbarArea toolbar;
  actions.Create(window_.Handle());
  // The toolbar has no window yet, and hiding it must work all the same.
  controller_.SetAreas({.actions = &actions, .toolbar = &toolbar});
  controller_.SetActionAreaHidden(true);
  controller_.SetToolbarHidden(true);
  EXPECT_FALSE(actions.IsVisible() || toolbar.IsVisible());
  EXPECT_FALSE(ui::HasStyle(actions.Handle(), WS_VISIBLE));
  MSG message;
  // The new layout is requested by a posted WM_SIZE, so it waits in the queue.
  EXPECT_TRUE(PeekMessageW(&message, window_.Handle(), WM_SIZE, WM_SIZE, PM_REMOVE));
}

TEST_F(UIController, ViewMayBeRebuiltOrClosedInsideItsOwnCommit) {
  const auto rebuild = [&] {
    Parse(L"<Entry assignedApplicationViewId='1'/>",
          L"<GenericView viewId='1'><FdtTextControl/></GenericView>");
  };
  for (const bool closes : {false, true}) {
    rebuild();
    const HWND field = FindField(GetViewWindow(1));
    // Observes the view without keeping it alive, so that expired tells when it is really
    // destroyed.
    const auto view = static_cast<CGenericApplicationView*>(controller_.GetView(1))->Watch();
    TakeLines();
    // Runs inside the text event of the field. The windows go at once, but the view object has to
    // outlast the call that is still using it.
    model_.next = [&] {
      closes ? controller_.Shutdown() : rebuild();
      EXPECT_FALSE(IsWindow(field));
      EXPECT_FALSE(view.expired()) << "its control is still on the stack";
    };
    SendMessageW(field, WM_CHAR, L'5', 0);
    PostMessageW(field, WM_KEYUP, VK_RETURN, 0);
    MSG message;  // The keyboard hook dispatches it.
    PeekMessageW(&message, nullptr, WM_KEYUP, WM_KEYUP, PM_REMOVE);
    // Rebuilding selects the entry again and so adds an activation; closing adds nothing.
    EXPECT_EQ(TakeLines(), closes ? Lines({"text 5"}) : Lines({"text 5", "activated 1"}));
    EXPECT_TRUE(view.expired());
  }
}

}  // namespace
