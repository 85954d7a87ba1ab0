/*
 * Checks the positions and the scrollable size that the layout managers compute, each made by the
 * factory from its name. Run sets up a new view with a manager and fake controls, performs the
 * layout and puts the outcome into one line of text. The view is kept afterwards, so a test can
 * look at its child windows. In the column layouts the margin and the gap between items are both
 * 8.
 */
#include "StelmarGUI/Views/LayoutManagerFactory.h"
#include "tests/StelmarGUI/Views/ViewFixture.h"

namespace {

class Layout : public ViewFixture {
 protected:
  struct Item {
    SIZE size;
    int group = 0;
    int column = 0;
    bool newRow = false;
  };

  // The items' positions and then the scrollable size, such as "8,8 -> 108x28".
  std::string Run(const _bstr_t& name, std::initializer_list<Item> items, bool divider = false) {
    view_ = std::make_unique<CGenericApplicationView>();
    view_->Create(host_.Handle());
    view_->SetLayoutManager(CLayoutManagerFactory::CreateLayoutManager(name, view_.get(), divider));
    view_->GetLayoutManager()->AddItem(nullptr);
    std::vector<FakeControl*> controls;
    for (const Item& item : items) {
      FakeControl& control = *controls.emplace_back(&Add(controls.size()));
      // A start away from the margin shows whether a layout moved the control at all.
      control.position = {10, 20};
      control.size = item.size;
      control.group = item.group;
      control.column = item.column;
      control.newRow = item.newRow;
    }
    view_->GetLayoutManager()->DoLayout();

    std::ostringstream result;
    for (const FakeControl* control : controls) {
      result << control->position.x << ',' << control->position.y << ' ';
    }
    result << "-> " << Extent(SB_HORZ) << 'x' << Extent(SB_VERT);
    return result.str();
  }

  int Extent(int bar) const {
    int first = 0;
    int last = 0;
    GetScrollRange(view_->Handle(), bar, &first, &last);
    // A scroll range includes its last position, so a maximum of 107 means a size of 108.
    return last + 1;
  }
};

TEST_F(Layout, ASingleColumnSharesARowAmongNeighborsOfOneGroup) {
  const _bstr_t name = L"SingleColumnLayout";
  EXPECT_EQ(Run(name, {}), "-> 8x8");
  // Neighbors of the same group other than 0 share a row: the second starts at 8 + 50 + 8 = 66.
  // The taller one sets the height, so the next row is at 8 + 40 + 8 = 56.
  EXPECT_EQ(Run(name, {{{50, 40}, 1}, {{60, 20}, 1}, {{70, 10}, 0}, {{70, 10}, 0}}),
            "8,8 66,8 8,56 8,74 -> 126x84");
  // The group 1 that returns after a 0 does not join its earlier row.
  EXPECT_EQ(Run(name, {{{10, 10}, 1}, {{10, 10}, 0}, {{10, 10}, 1}, {{10, 90}, 2}}),
            "8,8 8,26 8,44 8,62 -> 18x152");
}

TEST_F(Layout, TwoColumnsFillIndependentlyUntilANewRow) {
  const _bstr_t name = L"DoubleColumnLayout";
  EXPECT_EQ(Run(name, {}), "-> 8x8");
  EXPECT_TRUE(ChildrenOf(view_->Handle()).empty());

  // The third item follows the first at 8 + 20 + 8 = 36, but the new row waits for the taller
  // column: 8 + 60 + 8 = 76. Column 5 counts as the second. The divider stands 16 behind the first
  // column, at 8 + 100 + 16 = 124, and the second column another 16 further, at 140.
  EXPECT_EQ(
      Run(name,
          {{{100, 20}}, {{150, 60}, 0, 1}, {{80, 20}}, {{80, 20}, 0, 0, true}, {{9, 9}, 0, 5}},
          true),
      "8,8 140,8 8,36 8,76 140,76 -> 290x104");
  const Box divider = BoxOf(ChildrenOf(view_->Handle()).at(0));
  EXPECT_EQ(divider[0], 124);
  EXPECT_NEAR(divider[1] + divider[3], 104, 2);  // An etched line adds its own edge.
}

TEST_F(Layout, TheDummyOnlyMeasuresAndAnUnknownNameGivesNone) {
  // The size reaches to 10 + 100 and 20 + 30, though nothing is moved. Names are compared with
  // regard to case.
  EXPECT_EQ(Run(L"DummyLayout", {{{100, 5}}, {{5, 30}}}, true), "10,20 10,20 -> 110x50");
  EXPECT_EQ(CLayoutManagerFactory::CreateLayoutManager(L"dummylayout", view_.get(), false),
            nullptr);
}

}  // namespace
