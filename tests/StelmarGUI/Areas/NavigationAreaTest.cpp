/*
 * Checks the navigation tree against a controller that records its calls: what a selection
 * activates, how entries live and die with their tree items, and which state images the items
 * show. The fixture builds the same five items in a real tree window for each test. Right clicks
 * are simulated by moving the host window, and ShownImages turns the images of the tree into one
 * string, so that a whole tree is compared at once.
 */
#include <windowsx.h>

#include "StelmarGUI/Areas/NavigationArea.h"
#include "tests/StelmarGUI/Areas/AreaFixture.h"
#include "tests/StelmarGUI/FakePage.h"

namespace {

// The items of the views 1 and 5 are at the top; 2 and 3 lie below 1, and 4 below 3.
class NavigationArea : public AreaFixture {
 protected:
  NavigationArea() {
    area_.Create(host_.Handle());
    area_.SetController(&controller_);
    // The height leaves room below the items, so that a click at y 250 falls on none of them.
    ui::SetBounds(area_.Handle(), {0, 0, 200, 300});
    const HTREEITEM first = Add(1, TVI_ROOT);
    Add(2, first);
    Add(4, Add(3, first));
    Add(5, TVI_ROOT);
  }

  HTREEITEM Add(ViewId id, HTREEITEM parent) {
    return area_.AddEntry(id, L"Label", parent, TVI_LAST)->item;
  }
  HTREEITEM Item(ViewId id) const { return area_.FindItemByViewId(id); }
  HIMAGELIST Images() const { return TreeView_GetImageList(area_.Handle(), TVSIL_NORMAL); }

  // The image of each item in the order of the view ids, one digit each.
  std::string ShownImages() const {
    std::string images;
    for (ViewId id = 1; id <= 5; ++id) {
      TVITEMW item = {};
      item.mask = TVIF_IMAGE | TVIF_SELECTEDIMAGE;
      item.hItem = Item(id);
      area_.Send(TVM_GETITEMW, 0, &item);
      EXPECT_EQ(item.iImage, item.iSelectedImage);
      images += std::to_string(item.iImage);
    }
    return images;
  }

  // Brings the point of the tree under the position of the last message.
  void RightClick(int x, int y) const {
    // The position of the last message cannot be chosen here, so the window moves instead. With
    // that message at (500, 300), a click at (40, 5) puts the host at (460, 295).
    const DWORD position = GetMessagePos();
    ui::MoveTo(host_.Handle(), GET_X_LPARAM(position) - x, GET_Y_LPARAM(position) - y);
    Notify(area_.Handle(), NM_RCLICK);
  }

  // As a member of the derived class it is destroyed before the host and the controller of the
  // base.
  CNavigationArea area_;
};

TEST_F(NavigationArea, SelectingAnItemActivatesItsView) {
  // Hits no item and must activate nothing; the next click selects item 1.
  RightClick(40, 250);
  RightClick(40, 5);
  EXPECT_TRUE(area_.SelectViewEntry(4));
  EXPECT_FALSE(area_.SelectViewEntry(9));
  EXPECT_EQ(area_.GetSelectedItem(), Item(4));
  AskForHelp(area_.Handle(), 6);
  EXPECT_EQ(controller_.TakeCalls(), (Lines{"ActivateView 1", "ActivateView 4", "ShowHelp -2 6"}));
}

TEST_F(NavigationArea, ARightClickShowsTheMenuWhoseCommandMayReplaceIt) {
  struct Menu : INavigationMenu {
    HMENU GetPopup() const override { return popup.get(); }
    void OnCommand(UINT id) override { onCommand(id); }

    com::Unique<HMENU, DestroyMenu> popup{CreatePopupMenu()};
    std::function<void(UINT)> onCommand;
  };
  auto menu = std::make_unique<Menu>();
  const HMENU popup = menu->GetPopup();
  AppendMenuW(popup, MF_STRING, 77, L"Expand");
  UINT command = 0;
  menu->onCommand = [&](UINT id) {
    // The running lambda lives in the menu that is taken away here. The area has to keep that menu
    // until OnCommand returns, or the captures would be gone before the command is written.
    area_.SetContextMenu(nullptr);
    EXPECT_TRUE(IsMenu(popup));
    command = id;
  };
  area_.SetContextMenu(std::move(menu));

  // The menu's own loop finds the keys waiting, and posts the command.
  PostMessageW(area_.Handle(), WM_KEYDOWN, VK_DOWN, 0);
  PostMessageW(area_.Handle(), WM_KEYDOWN, VK_RETURN, 0);
  RightClick(40, 5);
  // The command is still in the queue when RightClick returns, so it has to be dispatched by hand.
  for (MSG message; PeekMessageW(&message, nullptr, WM_COMMAND, WM_COMMAND, PM_REMOVE);) {
    DispatchMessageW(&message);
  }
  EXPECT_EQ(controller_.TakeCalls(), Lines{"ActivateView 1"});
  EXPECT_EQ(command, 77u);
  EXPECT_FALSE(IsMenu(popup));
}

TEST_F(NavigationArea, AnEntryGoesWithItsItem) {
  const HTREEITEM leaf = Item(4);
  area_.GetEntry(leaf)->tag = L"Leaf";
  EXPECT_EQ(area_.FindEntryByTag(L"Leaf")->viewId, 4u);
  EXPECT_EQ(area_.FindEntryByTag(L"leaf"), nullptr);

  // Item 3 still has item 4 below it, so it stays.
  EXPECT_FALSE(area_.DeleteEntry(Item(3)));
  EXPECT_FALSE(area_.DeleteEntry(nullptr));
  EXPECT_EQ(area_.Send(TVM_GETCOUNT), 5);
  // Takes the grandchild 4 along with 2 and 3, which leaves 1 and 5.
  area_.DeleteChildEntries(Item(1));
  EXPECT_EQ(area_.Send(TVM_GETCOUNT), 2);
  EXPECT_EQ(area_.GetEntry(leaf), nullptr);

  area_.SelectViewEntry(1);
  // A tree view can move its selection on while the selected item is deleted. No activation of
  // view 5 may come of that.
  area_.DeleteAllEntries();
  EXPECT_EQ(area_.GetRootItem(), nullptr);
  EXPECT_EQ(Item(5), nullptr);
  EXPECT_EQ(controller_.TakeCalls(), Lines{"ActivateView 1"});
}

TEST_F(NavigationArea, ExpandsAndCollapsesEveryLevel) {
  const auto isExpanded = [&](ViewId id) {
    return area_.Send(TVM_GETITEMSTATE, reinterpret_cast<WPARAM>(Item(id)), TVIS_EXPANDED) &
           TVIS_EXPANDED;
  };
  area_.ExpandAll();
  EXPECT_TRUE(isExpanded(1) && isExpanded(3));
  area_.CollapseAll();
  EXPECT_FALSE(isExpanded(1) || isExpanded(3));
}

TEST_F(NavigationArea, ComputedStatesRiseToTheTop) {
  controller_.AddView(2, std::make_unique<FakePage>(2, ViewState::Modified));
  controller_.AddView(4, std::make_unique<FakePage>(4, ViewState::Error));
  area_.UpdateViewStateIcon(2);
  EXPECT_EQ(ShownImages(), "00000");
  EXPECT_EQ(Images(), nullptr);

  area_.SetIconMode(IconMode::ComputedFromViews);
  // Has no effect in this mode, so 5 keeps image 0. Item 4 shows 4 for its error, which rises
  // through 3 to 1 and there outranks the 3 of item 2.
  area_.SetViewEntryState(5, ViewState::Error);
  EXPECT_EQ(ShownImages(), "43440");

  static_cast<FakePage*>(controller_.GetView(4))->state = ViewState::NotAvailable;
  // States also fall again: item 3 follows 4 down to image 1, while item 1 now takes the 3 of item
  // 2.
  area_.UpdateViewStateIcon(4);
  EXPECT_EQ(ShownImages(), "33110");
  EXPECT_EQ(area_.GetHighestEntryState(), ViewState::Modified);

  controller_.AddView(5, std::make_unique<FakePage>(5, ViewState::Refreshing));
  area_.UpdateViewStateIcon(51);  // One of its pages.
  EXPECT_EQ(ShownImages(), "33112");

  area_.SetIconMode(IconMode::None);
  EXPECT_EQ(Images(), nullptr);
}

TEST_F(NavigationArea, StatesFromOutsidePassOverWhatCannotBeRead) {
  area_.SetIconMode(IconMode::SetFromOutside);
  // The nested element counts, so 2 shows 3. The state with a blank, the element without a viewID
  // and the state 9 change nothing.
  area_.UpdateViewStates(
      LR"(<States>
      <ApplicationView viewID='1' state=' 4'/><ApplicationView state='4'/>
      <Inner><ApplicationView viewID='2' state='3'/></Inner>
      <ApplicationView viewID='3' state='9'/><ApplicationView viewID='5' state='1'/></States>)");
  area_.UpdateViewStates(L"<broken");
  EXPECT_EQ(ShownImages(), "03001");
  // States do not rise in this mode. Item 2 shows 3, yet the answer matches item 5, the higher of
  // the two items at the top.
  EXPECT_EQ(area_.GetHighestEntryState(), ViewState::NotAvailable);

  area_.SetStateIcon(ViewState::Normal, Icon::DeviceOk);
  area_.SetStateIcon(ViewState::Error, Icon::Failure);
  // The new error icon is image 5, behind the first images 0 to 4; the reset brings the list back
  // to those five.
  area_.SetViewEntryState(4, ViewState::Error);
  EXPECT_EQ(ShownImages(), "03051");
  area_.ResetStateIcons();
  EXPECT_EQ(ImageList_GetImageCount(Images()), 5);
}

}  // namespace
