/*
 * Checks the toolbar with real buttons: the action events that clicks send, the placement of the
 * bar, and the rules for images and tooltips. Clicks are mouse messages sent straight to the
 * control at the place it reports for a button, so they take the same path as a user's click. The
 * controller records the resulting events as text.
 */
#include "StelmarGUI/Areas/ToolbarArea.h"
#include "StelmarGUI/Resource.h"
#include "tests/StelmarGUI/Areas/AreaFixture.h"

namespace {

class ToolbarArea : public AreaFixture {
 protected:
  ToolbarArea() {
    area_.Create(host_.Handle());
    area_.SetController(&controller_);
    area_.SetTextResource(&texts_);
    // The bar is put at y 70 rather than at the top, so that a toolbar aligning itself with its
    // parent would be noticed.
    ui::SetBounds(area_.Handle(), ui::MakeRect(0, 70, 400, area_.GetHeight()));
  }

  void Add(ActionId id, ButtonKind kind, const _bstr_t& tooltip = L"") {
    area_.AddButtonIcon(id, GetIcon(Icon::NavigationTree), kind, tooltip);
  }

  RECT ButtonBounds(ActionId id) const {
    RECT bounds = {};
    area_.Send(TB_GETRECT, id, &bounds);
    return bounds;
  }

  void Click(ActionId id) const {
    const RECT bounds = ButtonBounds(id);
    // Five pixels in from the corner is inside the button; press and release have to hit the same
    // one.
    area_.Send(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(bounds.left + 5, bounds.top + 5));
    area_.Send(WM_LBUTTONUP, 0, MAKELPARAM(bounds.left + 5, bounds.top + 5));
  }

  std::wstring Tooltip(ActionId id) {
    NMTTDISPINFOW request = {};
    // The answer is 1 even for an id without a button, in which case the text is empty. The text
    // is copied at once, as the pointer may lead into the request itself.
    EXPECT_EQ(area_.GetToolTipText(id, request), 1);
    return request.lpszText;
  }

  CToolbarArea area_;
};

TEST_F(ToolbarArea, AClickSendsTheActionWithHowTheButtonStands) {
  Add(10, ButtonKind::ToggleDown);
  Add(11, ButtonKind::ToggleUp);
  Add(12, ButtonKind::Plain);
  Add(13, ButtonKind{7});
  // Button 10 is clicked twice to see it change from 1 to 0. A plain button reports 2, and the
  // unknown kind 7 leaves no event.
  for (const ActionId id : {10, 10, 11, 12, 13}) {
    Click(id);
  }
  EXPECT_EQ(controller_.TakeEvents(),
            (Lines{"action 10 toggle=1 tag=", "action 10 toggle=0 tag=", "action 11 toggle=0 tag=",
                   "action 12 toggle=2 tag="}));
}

TEST_F(ToolbarArea, StaysWhereItWasPutAndIsTallEnoughForItsButtons) {
  Add(10, ButtonKind::Plain, L"A tooltip is no label");
  EXPECT_EQ(BoxOf(area_.Handle()), (Box{0, 70, 400, area_.GetHeight()}));
  EXPECT_LE(ButtonBounds(10).bottom, ui::GetClientSize(area_.Handle()).cy);
  // The tooltip text would make the button far wider if it were taken for a label.
  EXPECT_LT(ui::Width(ButtonBounds(10)), 32);
}

TEST_F(ToolbarArea, AButtonNeedsAnImageAndKeepsItsTooltip) {
  area_.AddButtonIcon(1, nullptr, ButtonKind::Plain, L"");
  area_.AddButtonFile(2, L"missing.bmp", ButtonKind::Plain, L"");
  area_.AddButtonResource(3, 999, ButtonKind::Plain, L"");
  EXPECT_EQ(area_.Send(TB_BUTTONCOUNT), 0);

  area_.AddSeparator();
  area_.AddButtonResource(4, IDB_TOOLBOX, ButtonKind::Plain, L"From a resource");
  EXPECT_EQ(Tooltip(4), L"From a resource");
  area_.AddButtonFile(0, WriteBitmap(32, 32), ButtonKind::Disabled, L"From a file");
  Add(5, ButtonKind::Plain, com::ToText(std::wstring(300, L'x')));
  area_.DeleteButton(4);
  area_.DeleteButton(9);
  // The separator counts as a button: with 0 and 5 that makes three. Deleting the unknown id 9
  // changes nothing.
  EXPECT_EQ(area_.Send(TB_BUTTONCOUNT), 3);
  // The text for a disabled button only stands in for its own, which returns once the button is
  // enabled.
  EXPECT_EQ(Tooltip(0), L"This button is currently disabled!");
  area_.EnableButton(0, true);
  EXPECT_EQ(Tooltip(0), L"From a file");
  EXPECT_EQ(Tooltip(4), L"");
  // Longer texts are cut to 255 characters and three dots.
  EXPECT_EQ(Tooltip(5), std::wstring(255, L'x') + L"...");
}

}  // namespace
