/*
 * Checks that a tabbed view shows, activates and feeds one page at a time, and that a tab change
 * copes with code that runs in the middle of it. The tests add FakePages, which write down the
 * calls they get, and switch between them with Choose, which acts like a user's click. Moving the
 * focus is part of a change, and a Field can use that moment to destroy the view or its window.
 * The controller's events show which activations were reported.
 */
#include "StelmarGUI/Views/GenericViews.h"
#include "tests/StelmarGUI/FakePage.h"
#include "tests/StelmarGUI/HostFixture.h"

namespace {

// A tab stop that acts when it loses the focus, as a control that commits its edit does.
struct Field : ui::Window {
  explicit Field(const FakePage& page) {
    CreateHandle({.parent = page.Handle(), .style = WS_CHILD | WS_VISIBLE | WS_TABSTOP});
  }
  ui::Result OnMessage(const ui::Message& message) override {
    if (message.id == WM_KILLFOCUS && onLeave) {
      // The handler is taken out before it runs, so another loss of focus that it causes does not
      // start it again.
      std::exchange(onLeave, nullptr)();
    }
    return {};
  }
  std::function<void()> onLeave;
};

class TabbedView : public HostFixture {
 protected:
  TabbedView() {
    view_->Create(host_.Handle());
    view_->SetViewId(7);
    view_->SetController(&controller_);
    // Looked up before there are pages, whose windows are children of the view as well.
    tabs_ = ChildrenOf(view_->Handle()).at(0);
  }

  std::unique_ptr<FakePage> MakePage(ViewId id, ViewState state = ViewState::Normal) const {
    auto page = std::make_unique<FakePage>(id, state);
    page->CreateHandle({.parent = view_->Handle(), .style = WS_CHILD | WS_VISIBLE});
    return page;
  }

  FakePage& AddPage(ViewId id, ViewState state = ViewState::Normal) {
    auto page = MakePage(id, state);
    FakePage& added = *page;
    view_->AddPage(L"Page", std::move(page));
    return added;
  }

  void Choose(int index) const {
    // Setting the selection by message sends no TCN_SELCHANGE, so the notice of a click has to be
    // sent by hand.
    TabCtrl_SetCurSel(tabs_, index);
    Notify(tabs_, TCN_SELCHANGE);
  }

  static bool IsShown(const FakePage& page) {
    // A hidden page must be disabled too and a shown one enabled, so exactly one of the two styles
    // is set.
    EXPECT_NE(ui::HasStyle(page.Handle(), WS_VISIBLE), ui::HasStyle(page.Handle(), WS_DISABLED));
    return ui::HasStyle(page.Handle(), WS_VISIBLE);
  }

  std::unique_ptr<CGenericTabbedApplicationView> view_ =
      std::make_unique<CGenericTabbedApplicationView>();
  HWND tabs_;
};

TEST_F(TabbedView, WithoutPagesNothingIsReached) {
  // With no current page these calls must be accepted and lead nowhere.
  view_->Activate();
  view_->SetData(L"text");
  view_->OnUpdateUI(UpdateType::DtmInfo, L"");
  view_->Deactivate();
  EXPECT_EQ(view_->GetViewState(), ViewState::Normal);
  EXPECT_TEXT(view_->GetListOfControls(), L"");
  EXPECT_EQ(controller_.TakeEvents(), Lines{});
}

TEST_F(TabbedView, OnlyTheCurrentPageIsShownActivatedAndFed) {
  FakePage& first = AddPage(71, ViewState::NotAvailable);
  FakePage& second = AddPage(72, ViewState::Modified);
  FakePage& third = AddPage(73, ViewState::Refreshing);
  // One Modified page decides the state of the whole view, even a hidden one and even beside a
  // Refreshing page. For the controls within a single view Refreshing ranks higher.
  EXPECT_EQ(view_->GetViewState(), ViewState::Modified);
  EXPECT_TRUE(IsShown(first) && !IsShown(second) && !IsShown(third));

  view_->Activate();
  view_->SetData(L"one");
  Choose(2);
  // Choosing the current tab again must not deactivate and activate its page a second time, which
  // the calls of the third page would show.
  Choose(2);
  EXPECT_TRUE(!IsShown(first) && !IsShown(second) && IsShown(third));
  view_->SetData(L"two");
  view_->OnUpdateUI(UpdateType::DtmInfo, L"");
  view_->RefreshControls();
  view_->Deactivate();
  // A refresh goes to all three pages, while data, updates and deactivation go to the current one.
  // The second page was never current and so gets nothing else.
  EXPECT_EQ(first.TakeCalls(), "activate data:one deactivate refresh ");
  EXPECT_EQ(second.TakeCalls(), "refresh ");
  EXPECT_EQ(third.TakeCalls(), "activate data:two update refresh deactivate ");
  EXPECT_EQ(controller_.TakeEvents(), (Lines{"activated 71", "activated 73"}));
}

TEST_F(TabbedView, TheFocusFollowsToTheNewPageOrElseToTheTabs) {
  const Field first(AddPage(71));
  const Field second(AddPage(72));
  AddPage(73);
  SetFocus(first.Handle());
  // The focus was inside the old page, so it moves to the tab stop of the new one. Page 73 has
  // none and leaves it to the tabs. From there it stays on the tabs, even though page 71 has a
  // field to offer.
  Choose(1);
  EXPECT_EQ(GetFocus(), second.Handle());
  Choose(2);
  EXPECT_EQ(GetFocus(), tabs_);
  Choose(0);
  EXPECT_EQ(GetFocus(), tabs_);
}

TEST_F(TabbedView, ACommitDuringATabChangeMayDestroyTheView) {
  Field field(AddPage(71));
  AddPage(72);
  SetFocus(field.Handle());
  // Leaving page 71 takes the focus from the field, whose handler then deletes the view in the
  // middle of its own tab change. What remains of the change must not touch the view or report an
  // activation.
  field.onLeave = [&] { view_.reset(); };
  Choose(1);
  EXPECT_EQ(view_, nullptr);
  EXPECT_EQ(controller_.TakeEvents(), Lines{});
}

TEST_F(TabbedView, AViewThatOutlivesItsWindowEndsTheTabChange) {
  Field field(AddPage(71));
  FakePage& second = AddPage(72);
  SetFocus(field.Handle());
  // The view object still exists here and just its window is gone, so it is not enough for the tab
  // change to ask whether the view was deleted.
  field.onLeave = [&] { view_->DestroyHandle(); };
  Choose(1);
  EXPECT_EQ(second.TakeCalls(), "");
  EXPECT_EQ(controller_.TakeEvents(), Lines{});
}

TEST_F(TabbedView, ThePageFillsWhatTheTabsLeaveOnAnySide) {
  for (const DWORD style : {0, TCS_BOTTOM, TCS_VERTICAL, TCS_VERTICAL | TCS_RIGHT}) {
    CTabbedControl tabs(*view_);
    tabs.Create(view_->Handle(), style);
    tabs.AddPage(L"Page", MakePage(71));
    ui::SetBounds(tabs.Handle(), {0, 0, 400, 300});
    RECT tab = {};
    tabs.Send(TCM_GETITEMRECT, 0, &tab);
    // The band is the depth of the tabs plus 5, measured across for vertical tabs. The other three
    // sides keep 3 pixels: with tabs on top the page is 400 - 3 - 3 = 394 wide and 300 - band - 3
    // = 297 - band high.
    const LONG band = (style & TCS_VERTICAL ? ui::Width(tab) : ui::Height(tab)) + 5;
    const std::map<DWORD, Box> expected = {{0, {3, band, 394, 297 - band}},
                                           {TCS_BOTTOM, {3, 3, 394, 297 - band}},
                                           {TCS_VERTICAL, {band, 3, 397 - band, 294}},
                                           {TCS_VERTICAL | TCS_RIGHT, {3, 3, 397 - band, 294}}};
    EXPECT_EQ(BoxOf(tabs.GetCurrentPage()->GetWindow()), expected.at(style));
  }
}

TEST_F(TabbedView, TheTabsDoNotEraseThePage) {
  const RECT page = ui::GetBounds(AddPage(71).Handle());
  const ui::ClientDC screen(nullptr);
  const ui::UniqueMemoryDC context(CreateCompatibleDC(screen));
  const ui::UniqueBitmap canvas(CreateCompatibleBitmap(screen, page.right, page.bottom));
  // A new memory context holds a bitmap of one pixel, which would clip away both points tested
  // below. Being declared last, the selection is undone before the bitmap and the context are
  // deleted.
  const ui::Selection selection(context.get(), canvas.get());
  SendMessageW(tabs_, WM_ERASEBKGND, reinterpret_cast<WPARAM>(context.get()), 0);
  // Erasing must leave the page cut out of the clipping region: its corner is outside, the pixel
  // right above it still inside.
  EXPECT_FALSE(PtVisible(context.get(), page.left, page.top));
  EXPECT_TRUE(PtVisible(context.get(), page.left, page.top - 1));
}

}  // namespace
