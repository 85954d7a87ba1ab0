#include <set>
#include <vector>

#include "StelmarGUI/Support/Icons.h"
#include "platform/ui/Gdi.h"
#include "tests/support/Testing.h"

namespace {

constexpr int kSize = 16;
constexpr COLORREF kWhite = RGB(255, 255, 255);

// Which pixels the icon covers on a white ground.
std::vector<bool> ShapeOf(HICON icon) {
  const ui::ClientDC screen(nullptr);
  const ui::UniqueMemoryDC context(CreateCompatibleDC(screen));
  const ui::UniqueBitmap bitmap(CreateCompatibleBitmap(screen, kSize, kSize));
  const ui::Selection selection(context.get(), bitmap.get());
  PatBlt(context.get(), 0, 0, kSize, kSize, WHITENESS);
  EXPECT_TRUE(DrawIconEx(context.get(), 0, 0, icon, 0, 0, 0, nullptr, DI_NORMAL));
  std::vector<bool> shape;
  for (int pixel = 0; pixel < kSize * kSize; ++pixel) {
    shape.push_back(GetPixel(context.get(), pixel % kSize, pixel / kSize) != kWhite);
  }
  return shape;
}

TEST(Icons, EachHasAShapeOfItsOwnAndOneIsBlank) {
  LoadIcons();
  std::set<std::vector<bool>> shapes;
  for (int id = 1; id <= 37; ++id) {
    EXPECT_TRUE(shapes.insert(ShapeOf(GetIcon(Icon{id}))).second) << id;
  }
  EXPECT_EQ(ShapeOf(GetIcon(Icon::Blank)), std::vector<bool>(kSize * kSize, false));
  for (const int id : {-1, 0, 38}) {
    EXPECT_EQ(GetIcon(Icon{id}), nullptr);
  }
  ReleaseIcons();
}

TEST(Icons, LastUntilTheLastUseEnds) {
  ReleaseIcons();  // One too many must not upset the count.
  LoadIcons();
  const HICON icon = GetIcon(Icon::Error);
  ASSERT_NE(icon, nullptr);
  LoadIcons();
  EXPECT_FALSE(LoadIconLibrary());
  ReleaseIcons();
  EXPECT_EQ(GetIcon(Icon::Error), icon);

  ReleaseIcons();
  EXPECT_EQ(GetIcon(Icon::Error), nullptr);
  EXPECT_TRUE(LoadIconLibrary());
  ReleaseIcons();
}

}  // namespace
