#include "StelmarGUI/Areas/IdentificationArea.h"
#include "StelmarGUI/Resource.h"
#include "tests/StelmarGUI/Areas/AreaFixture.h"

namespace {

using IdentificationArea = AreaFixture;

TEST_F(IdentificationArea, TheLinesStandBetweenTheBitmapsWhichAreFittedToItsHeight) {
  CIdentificationArea area;
  area.Create(host_.Handle());
  ui::SetBounds(area.Handle(), {0, 0, 600, area.GetHeight()});
  area.SetLine1Text(L"One");
  area.SetLine2Text(L"Two");
  area.SetLine3Text(L"Three");
  const auto line = [&](const wchar_t* text) {
    return BoxOf(FindWindowExW(area.Handle(), nullptr, WC_STATICW, text));
  };
  const LONG h = line(L"One")[3];
  EXPECT_EQ(line(L"One"), (Box{20, 10, 560, h}));

  area.SetLeftBitmapFile(WriteBitmap(30, 12));
  area.SetRightBitmapFile(WriteBitmap(301, 200));
  area.SetLeftBitmap(nullptr);
  area.SetRightBitmapResource(999);
  const LONG tallest = area.GetHeight() - 20;
  const LONG rightWidth = 301 * tallest / 200;
  const std::vector<HWND> children = ChildrenOf(area.Handle());
  EXPECT_EQ(BoxOf(children.at(3)), (Box{10, 10, 30, 12}));
  EXPECT_EQ(BoxOf(children.at(4)), (Box{590 - rightWidth, 10, rightWidth, tallest}));
  EXPECT_EQ(line(L"Two"), (Box{50, h + 14, 530 - rightWidth, h}));
  EXPECT_EQ(line(L"Three"), (Box{50, 2 * h + 18, 530 - rightWidth, h}));

  area.SetLeftBitmapResource(IDB_TOOLBOX);
  EXPECT_EQ(BoxOf(children.at(3)), (Box{10, 10, 16, 16}));
}

}  // namespace
