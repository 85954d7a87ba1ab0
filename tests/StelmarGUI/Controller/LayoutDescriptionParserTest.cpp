/*
 * Feeds layout descriptions to the controller and checks the tree, views, layout managers and
 * windows that come out. Small fragments go through Parse, while one test lays out a full sample
 * description and measures the real windows. The tests also cover repeated and failing parses,
 * where the earlier selection, the earlier views and the shared LabelWidth have to survive.
 */
#include "StelmarGUI/Controls/LabelWidth.h"
#include "StelmarGUI/Views/GenericViews.h"
#include "StelmarGUI/Views/LayoutManagers.h"
#include "platform/ui/Gdi.h"
#include "testbed/Layouts.h"
#include "tests/StelmarGUI/Controller/ControllerFixture.h"

namespace {

class LayoutParser : public ControllerFixture {
 protected:
  // The view has no viewId and is therefore found under 0. The manager may be null, which is
  // itself a result to test.
  ILayoutManager* ParseManager(const std::wstring& attributes) {
    Parse(L"", L"<GenericView " + attributes + L"/>");
    return dynamic_cast<IApplicationViewLayout&>(*controller_.GetView(0)).GetLayoutManager();
  }

  // Relies on the label being the first child window of the view.
  static LONG GetLabelWidth(HWND view) {
    return ui::Width(ui::GetBounds(GetWindow(view, GW_CHILD)));
  }
};

TEST_F(LayoutParser, BuildsTheTreeAndKeepsTheSelectionAcrossParses) {
  const std::wstring views = L"<GenericView viewId='12'/><!-- --><Other/><GenericView viewId='3'/>";
  const std::wstring entries =
      L"<Entry assignedApplicationViewId='12abc'><Entry tag='inner' assignedApplicationViewId='3'/>"
      L"</Entry><Entry tag='bare'/>";
  // The id '12abc' is read as 12. The comment and the unknown element among the views are skipped.
  Parse(entries, views);
  EXPECT_EQ(TakeLines(), Lines({"activated 12"}));
  EXPECT_EQ(TreeView_GetParent(tree_.Handle(), tree_.FindEntryByTag(L"inner")->item),
            tree_.GetRootItem());
  EXPECT_EQ(tree_.FindEntryByTag(L"bare")->viewId, 0u);

  tree_.SelectViewEntry(3);
  const HWND replaced = GetViewWindow(3);
  Parse(entries, views);
  // The first line comes from selecting entry 3, the second from the new parse, which selects it
  // again in the rebuilt tree.
  EXPECT_EQ(TakeLines(), Lines({"activated 3", "activated 3"}));
  EXPECT_FALSE(IsWindow(replaced));

  // Neither empty sections nor broken XML touch the tree, so its three entries remain.
  Parse(L"", L"");
  Parse(L"<Entry/>", L"<broken");
  EXPECT_EQ(TreeView_GetCount(tree_.Handle()), 3u);
  // Entries without views do replace the tree. The selected entry 3 is gone, and nothing is
  // selected or activated in its place.
  Parse(L"<Entry assignedApplicationViewId='12'/>", L"");
  EXPECT_EQ(TreeView_GetCount(tree_.Handle()), 1u);
  EXPECT_FALSE(tree_.GetSelectedItem());
  EXPECT_EQ(TakeLines(), Lines());
}

TEST_F(LayoutParser, OnlyAOneHidesTheTreeAndNothingShowsIt) {
  // The rounds share one controller and depend on their order: '0' finds the area hidden by the
  // '1' before it and leaves it so.
  for (const auto& [value, hidden] : {std::pair(L"true", false), {L"1", true}, {L"0", true}}) {
    controller_.ParseLayoutDescription(L"<NavigationArea hide='" + _bstr_t(value) + L"'/>");
    EXPECT_EQ(controller_.IsNavigationAreaHidden(), hidden) << value;
  }
}

TEST_F(LayoutParser, ChoosesTheLayoutManagerAndItsDivider) {
  EXPECT_TRUE(dynamic_cast<CDummyLayout*>(ParseManager(L"helpContextId='42'")));
  EXPECT_EQ(GetWindowContextHelpId(GetViewWindow(0)), 42u);
  // Names of layout managers are case-sensitive; an unknown one gives no manager, while a missing
  // one gives the dummy.
  EXPECT_FALSE(ParseManager(L"layoutManager='singlecolumnlayout'"));
  // The divider is off when the attribute is missing or 0. Any other text here, even an empty one,
  // turns it on.
  for (const auto& [attribute, divider] : {std::pair(L"", false),
                                           {L"verticalDivider='0'", false},
                                           {L"verticalDivider='2'", true},
                                           {L"verticalDivider=''", true},
                                           {L"verticalDivider='yes'", true}}) {
    auto* manager = ParseManager(L"layoutManager='DoubleColumnLayout' " + std::wstring(attribute));
    EXPECT_EQ(dynamic_cast<CDoubleColumnLayout&>(*manager).HasVerticalDivider(), divider)
        << attribute;
  }
}

TEST_F(LayoutParser, SizesTheLabelsOfOneViewOnly) {
  Parse(L"",
        LR"(
      <GenericView viewId='1' autoSizeLables='true'>
        <FdtTextControl label='a'/><FdtTextControl label='The widest'/>
      </GenericView>
      <GenericView viewId='2' autoSizeLables='1'><FdtTextControl/></GenericView>
      <TabbedContainer viewId='3' autoSizeLables='1'>
        <GenericView viewId='31' label='Tab'><FdtTextControl label='Not measured'/></GenericView>
        <Other/><GenericView viewId='32'/>
      </TabbedContainer>
      <GenericView viewId='4'><FdtTextControl label='a'/></GenericView>)");
  const auto measure = [&](const wchar_t* text) {
    return ui::MeasureText(window_.Handle(), text).cx;
  };
  EXPECT_EQ(GetLabelWidth(GetViewWindow(1)), measure(L"The widest"));
  EXPECT_EQ(GetLabelWidth(GetViewWindow(2)), 0);
  // The sizing of the views before it must not carry over, so this one has the usual width of 160.
  EXPECT_EQ(GetLabelWidth(GetViewWindow(4)), 160);

  const HWND tabs = GetWindow(GetViewWindow(3), GW_CHILD);
  // The page follows the tab control among its siblings. Its labels are as wide as its own label
  // 'Tab', not as the text inside it.
  EXPECT_EQ(GetLabelWidth(GetWindow(tabs, GW_HWNDNEXT)), measure(L"Tab"));
  // Pages belong to their container and are not registered with the controller.
  EXPECT_FALSE(controller_.GetView(31));
  wchar_t label[32] = {};
  TCITEMW tab = {TCIF_TEXT, 0, 0, label, std::size(label), 0, 0};
  // The unknown element gets no tab, so index 1 is page 32, which has no label and shows its
  // element name instead.
  TabCtrl_GetItem(tabs, 1, &tab);
  EXPECT_TEXT(label, L"GenericView");
}

// Each window of a control, and each divider, has a place of its own inside the scrollable size.
TEST_F(LayoutParser, PlacesEveryKindOfControlWithoutOverlapInsideTheScrollSize) {
  controller_.ParseLayoutDescription(testbed::kFullLayout);
  const auto children = [](HWND parent) {
    std::vector<HWND> windows;
    for (HWND child = GetWindow(parent, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
      windows.push_back(child);
    }
    return windows;
  };
  // The pages, and the first view in place of the tab control.
  std::vector<HWND> views = children(GetViewWindow(2));
  // Windows other than a tab control answer the count with 0 and stay in the list.
  std::ranges::replace_if(
      views, [](HWND window) { return TabCtrl_GetItemCount(window) > 0; }, GetViewWindow(1));
  ASSERT_EQ(views.size(), 3u);
  ASSERT_NE(std::ranges::find(views, GetViewWindow(1)), views.end());
  for (const HWND view : views) {
    const auto extent = [&](int bar) {
      int first = 0;
      int last = 0;
      GetScrollRange(view, bar, &first, &last);
      // The range includes both ends: 0 to 399 covers 400 pixels.
      return last + 1;
    };
    const std::vector<HWND> windows = children(view);
    EXPECT_GE(windows.size(), 2u);
    for (auto window = windows.begin(); window != windows.end(); ++window) {
      const RECT bounds = ui::GetBounds(*window);
      const std::string name = com::Narrow(ui::GetText(*window));
      // An etched line adds its own edge.
      const DWORD kind = GetWindowLongW(*window, GWL_STYLE) & SS_TYPEMASK;
      const int edge = kind == SS_ETCHEDHORZ || kind == SS_ETCHEDVERT ? 2 : 0;
      EXPECT_LE(bounds.right, extent(SB_HORZ) + edge) << name;
      EXPECT_LE(bounds.bottom, extent(SB_VERT) + edge) << name;
      // Starting behind the current window compares each pair once. Windows that merely touch do
      // not count as overlapping.
      for (auto other = std::next(window); other != windows.end(); ++other) {
        RECT common = {};
        const RECT otherBounds = ui::GetBounds(*other);
        EXPECT_FALSE(IntersectRect(&common, &bounds, &otherBounds))
            << name << " and " << com::Narrow(ui::GetText(*other));
      }
    }
  }
}

TEST_F(LayoutParser, FailureKeepsEarlierViewsAndRestoresTheLabelWidth) {
  const std::wstring faulty =
      L"<GenericView viewId='2' autoSizeLables='1'>"
      L"<FdtTextControl label='a' groupType='x'/></GenericView>";
  for (const std::wstring& view :
       {std::wstring(L"<GenericView viewId='2' autoSizeLables='yes'/>"), faulty,
        L"<TabbedContainer viewId='2' autoSizeLables='1'>" + faulty + L"</TabbedContainer>"}) {
    // Each round starts without views, so that view 1 is built anew and view 2 can only come from
    // this parse.
    controller_.RemoveAllViews();
    // The first text fails on the attribute itself, the other two on a control inside, when the
    // label width may already have been changed.
    EXPECT_THROW(Parse(L"", L"<GenericView viewId='1'/>" + view), std::runtime_error);
    EXPECT_EQ(LabelWidth, 160);
    EXPECT_FALSE(controller_.GetView(2));
    // View 1 is the last child of the splitter unless the failed view left its window behind it.
    EXPECT_FALSE(GetWindow(GetViewWindow(1), GW_HWNDNEXT)) << "a window was left behind";
  }
}

}  // namespace
