#include "tests/StelmarGUI/ParameterView/ViewFixture.h"

namespace {

using testbed::Click;
using testbed::PressKey;
using testbed::ReplaceText;
using testbed::TypeText;

TEST(Editing, EnterAndLeavingAFieldWriteTheValueAndReadTheDataSetBack) {
  TestView view;
  view.Open();
  const HWND port = view.Find(L"502");
  view.dtm->dataSet = com::ReplaceFirst(testbed::kControllerData, L"502", L"600");
  ReplaceText(port, L"0600");
  EXPECT_EQ(TakeCalls(*view.dtm), Lines());
  PressKey(VK_RETURN);
  EXPECT_EQ(TakeCalls(*view.dtm), Lines({"SetItem PortNumber 0600", "GetItem CompleteDataSet"}));
  EXPECT_TEXT(ui::GetText(port), L"600");

  ReplaceText(view.Find(L"1"), L"9");
  Click(view.Find(L"Apply"));
  EXPECT_EQ(TakeCalls(*view.dtm),
            Lines({"SetItem IPAddress 127.0.0.9", "GetItem CompleteDataSet",
                   "SetItem ApplyChanges (none)", "GetItem CompleteDataSet"}));

  view.dtm->Refuse("SetItem");
  ReplaceText(port, L"x");
  PressKey(VK_TAB);
  EXPECT_EQ(TakeCalls(*view.dtm), Lines({"SetItem PortNumber x"}));
  EXPECT_TEXT(ui::GetText(port), L"x");
}

TEST(Editing, OkAndCancelAskToCloseWhateverTheDtmAnswers) {
  TestView view;
  view.Open();
  view.dtm->Refuse("SetItem");
  Click(view.Find(L"OK"));
  EXPECT_EQ(TakeCalls(*view.dtm),
            Lines({"SetItem ApplyChanges (none)", "GetItem CompleteDataSet", "CloseRequest 7"}));
  Click(view.Find(L"Cancel"));
  EXPECT_EQ(TakeCalls(*view.dtm), Lines({"SetItem CancelChanges (none)", "CloseRequest 7"}));

  view.PrepareToRelease();
  view.dtm->ForgetCalls();
  Click(view.Find(L"OK"));
  EXPECT_EQ(TakeCalls(*view.dtm), Lines());
}

TEST(Editing, TreeTabsToolbarAndSplitterFollowTheMouse) {
  TestView view(testbed::kFullLayout, testbed::kFullData);
  view.Open();
  const HWND tree = view.FindKind(WC_TREEVIEWW);
  const HWND splitter = GetParent(tree);
  Click(view.Find(L"Too high"));
  EXPECT_EQ(TakeCalls(*view.dtm), Lines()) << "this edit model writes texts only";

  const LONG bar = ui::GetBounds(tree).right;
  EXPECT_NEAR(bar, ui::GetClientSize(splitter).cx / 2, 4);
  testbed::Drag(splitter, {bar + 1, 50}, {151, 50});
  EXPECT_EQ(ui::GetBounds(tree).right, 150);

  Click(tree, {35, TreeView_GetItemHeight(tree) * 3 / 2});
  EXPECT_FALSE(view.Find(L"PUMP 7"));
  EXPECT_TRUE(view.Find(L"R"));
  const HWND tabs = view.FindKind(WC_TABCONTROLW);
  RECT second = {};
  TabCtrl_GetItemRect(tabs, 1, &second);
  Click(tabs, {second.left + 8, second.top + 8});
  EXPECT_TRUE(view.Find(L"on page 2"));

  const HWND toolbar = view.FindKind(TOOLBARCLASSNAMEW);
  Click(toolbar, {10, 10});
  EXPECT_FALSE(IsWindowVisible(tree));
  EXPECT_EQ(ui::GetBounds(GetParent(tabs)).left, 0);
  Click(toolbar, {10, 10});
  EXPECT_TRUE(IsWindowVisible(tree));
  EXPECT_GT(ui::GetBounds(GetParent(tabs)).left, 150);
}

TEST(Editing, TabVisitsEveryAreaInBothDirections) {
  const _bstr_t withTree = com::ReplaceFirst(testbed::kControllerLayout, L"hide='1'", L"");
  for (const bool treeShown : {true, false}) {
    TestView view(treeShown ? com::CStr(withTree) : testbed::kControllerLayout);
    view.Open();
    std::vector<HWND> stops = {view.Find(L"PLC 1"),
                               view.FindKind(WC_IPADDRESSW),
                               view.Find(L"502"),
                               view.Find(L"Varnel Communication"),
                               testbed::FindControls(view.host->Handle(), WC_EDITW).back(),
                               view.Find(L"Cancel"),
                               view.Find(L"OK"),
                               view.Find(L"Apply")};
    if (treeShown) {
      stops.push_back(view.FindKind(WC_TREEVIEWW));
    }
    for (std::size_t step = 0; step <= stops.size(); ++step) {
      PressKey(VK_TAB);
      ASSERT_TRUE(ui::Contains(stops[step % stops.size()], GetFocus())) << step;
    }
    for (std::size_t step = stops.size(); step-- > 0;) {
      PressKey(VK_TAB, VK_SHIFT);
      ASSERT_TRUE(ui::Contains(stops[step], GetFocus())) << step;
    }
  }
}

TEST(Editing, TabLeavesAnAddressThatIsTheOnlyField) {
  TestView view(
      L"<ApplicationArea><GenericView viewId='1'>"
      L"<FdtIPAddressControl tag='IPAddress'/></GenericView></ApplicationArea>");
  view.Open();
  Click(view.Find(L"127"));
  PressKey(VK_TAB);
  EXPECT_EQ(GetFocus(), view.Find(L"Cancel"));
  PressKey(VK_TAB, VK_SHIFT);
  TypeText(L"10");
  PressKey(VK_TAB);
  EXPECT_EQ(TakeCalls(*view.dtm).at(0), "SetItem IPAddress 10.0.0.1");
}

TEST(Editing, TabStaysInTheOnlyAreaThatCanTakeTheFocus) {
  TestView view(L"<NavigationArea hide='1'/>");
  view.Open();
  SetFocus(view.Find(L"Apply"));
  PressKey(VK_TAB);
  EXPECT_EQ(GetFocus(), view.Find(L"Cancel"));
  PressKey(VK_TAB, VK_SHIFT);
  EXPECT_EQ(GetFocus(), view.Find(L"Apply"));
}

TEST(Editing, TwoViewsCloseInEitherOrder) {
  for (const int closedFirst : {0, 1}) {
    TestView views[] = {TestView(testbed::kFullLayout, testbed::kFullData),
                        TestView(testbed::kFullLayout, testbed::kFullData)};
    views[0].Open();
    views[1].Open();
    views[closedFirst].Close();

    TestView& view = views[1 - closedFirst];
    SetForegroundWindow(view.host->Handle());
    ReplaceText(view.Find(L"99"), L"77");
    PressKey(VK_TAB);
    EXPECT_EQ(GetFocus(), view.Find(L"PUMP 7"));
    EXPECT_EQ(TakeCalls(*view.dtm).at(0), "SetItem limit 77");
  }
}

// The frame closes and releases the control inside the DTM call that each input leads to.
TEST(Editing, SurvivesBeingClosedFromInsideItsOwnInput) {
  const struct {
    const char* method;
    void (*input)(TestView&);
  } cases[] = {
      {"SetItem", [](TestView& view) { ReplaceText(view.Find(L"502"), L"1\r"); }},
      {"SetItem", [](TestView& view) { ReplaceText(view.Find(L"502"), L"1\t"); }},
      {"GetItem", [](TestView& view) { ReplaceText(view.Find(L"127"), L"1\t"); }},
      {"SetItem",
       [](TestView& view) {
         ReplaceText(view.Find(L"502"), L"1");
         Click(view.Find(L"OK"));
       }},
      {"CloseRequest", [](TestView& view) { Click(view.Find(L"OK")); }},
      {"CloseRequest",
       [](TestView& view) {
         SetFocus(view.Find(L"Cancel"));
         PressKey(VK_SPACE);
       }},
  };
  for (const auto& [method, input] : cases) {
    TestView view;
    view.Open();
    view.dtm->On(method, [&](const testbed::Call&) {
      view.Close();
      EXPECT_EQ(CallEntryPoint(kViewLibrary, "DllCanUnloadNow"), S_FALSE)
          << "the control is still on the stack";
    });
    input(view);
    EXPECT_EQ(TakeCalls(*view.dtm).back(), "Unregister 7 unlock");
    EXPECT_EQ(CallEntryPoint(kViewLibrary, "DllCanUnloadNow"), S_OK);
  }
}

}  // namespace
