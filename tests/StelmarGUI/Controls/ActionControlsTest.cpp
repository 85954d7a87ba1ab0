/*
 * Checks the button and image controls: the actions they raise, and what the data given after
 * building changes. ControlFixture builds a control from its element name and attributes, and Give
 * then hands it data. The image tests write a small bitmap of their own, so they depend on no
 * picture from elsewhere.
 */
#include <fstream>

#include "platform/com/Paths.h"
#include "tests/StelmarGUI/Controls/ControlFixture.h"

namespace {

using ButtonControl = ControlFixture;

TEST_F(ButtonControl, RaisesItsActionAndLetsTheDataDecideWhetherItIsEnabled) {
  BuildKind(L"FdtButtonControl", L"actionId='2' enabled='0' tooltip='Tip'");
  EXPECT_FALSE(IsWindowEnabled(Child(0)));
  EXPECT_EQ(view_.tooltips[Child(0)], L"Tip");
  // The data says nothing about enabled, and that is enough to enable the button, whatever its
  // layout said.
  Give(L"label='Apply'");
  EXPECT_TRUE(IsWindowEnabled(Child(0)));
  EXPECT_EQ(ui::GetText(Child(0)), L"Apply");
  Send(0, BM_CLICK);
  // Without an actionId the button still raises an action, with the id -1.
  BuildKind(L"FdtButtonControl");
  Send(0, BM_CLICK);
  EXPECT_EQ(controller_.TakeEvents(),
            (Lines{"action 2 toggle=2 tag=T", "action -1 toggle=2 tag=T"}));
}

// Has a picture of 8 by 4 pixels beside the program.
class ImageControl : public ControlFixture {
 protected:
  ImageControl() {
    constexpr DWORD kHeaders = sizeof(BITMAPFILEHEADER) + sizeof(BITMAPINFOHEADER);
    // A row of 8 pixels takes 24 bytes, a multiple of 4, so the format needs no padding.
    const char pixels[8 * 4 * 3] = {};
    const BITMAPFILEHEADER file = {0x4D42, kHeaders + sizeof pixels, 0, 0, kHeaders};
    const BITMAPINFOHEADER info = {sizeof info, 8, 4, 1, 24, BI_RGB, 0, 0, 0, 0, 0};
    std::ofstream(com::CStr(path_), std::ios::binary)
        .write(reinterpret_cast<const char*>(&file), sizeof file)
        .write(reinterpret_cast<const char*>(&info), sizeof info)
        .write(pixels, sizeof pixels);
  }
  ~ImageControl() override { DeleteFileW(path_); }

  std::pair<int, int> Size() const { return {Item().GetSize().cx, Item().GetSize().cy}; }

  // The process id keeps test programs running side by side from sharing a file. path_ is built
  // from this name, so the name has to be declared first.
  const _bstr_t name_ = com::ToText(std::to_wstring(GetCurrentProcessId()) + L".bmp");
  const _bstr_t path_ = com::GetModuleFolder(com::ThisModule()) + name_;
};

TEST_F(ImageControl, TakesTheSizeAskedForAndKeepsItsPictureWhenAnotherFails) {
  EXPECT_FALSE(BuildKind(L"FdtImageControl", L"imagePath='missing.bmp'"));
  ASSERT_TRUE(BuildKind(L"FdtImageControl", L"width='32' imagePath='" + name_ + L"'"));
  // A width without a height is not enough, and the picture keeps its own size.
  EXPECT_EQ(Size(), std::pair(8, 4));
  Give(L"width='20' height='10' imagePath='" + path_ + L"'");
  EXPECT_EQ(Size(), std::pair(20, 10));

  const LRESULT picture = Send(0, STM_GETIMAGE, IMAGE_BITMAP);
  // Empty, missing or unreadable data must leave the same bitmap in place.
  for (const wchar_t* data : {L"", L"imagePath='missing.bmp'", L"resourceId='9'", L"width='x'"}) {
    Give(data);
    EXPECT_EQ(Send(0, STM_GETIMAGE, IMAGE_BITMAP), picture);
  }
  // An equal handle alone does not prove that the bitmap still exists, so its type is asked for
  // too.
  EXPECT_EQ(GetObjectType(reinterpret_cast<HGDIOBJ>(picture)), DWORD{OBJ_BITMAP});
}

TEST_F(ImageControl, IsNotStretchedToAnAbsurdSize) {
  // One excessive side is enough to refuse the control.
  for (const wchar_t* size : {L"width='20000' height='2'", L"width='2' height='20000'"}) {
    EXPECT_FALSE(BuildKind(L"FdtImageControl", L"imagePath='" + name_ + L"' " + size)) << size;
  }
}

TEST_F(ImageControl, RaisesAnActionOnlyWhenItHasOne) {
  for (const wchar_t* action : {L"", L"actionId='10'"}) {
    ASSERT_TRUE(BuildKind(L"FdtImageControl", L"imagePath='" + name_ + L"' " + action));
    Send(0, WM_LBUTTONUP);
  }
  // Unlike a button, an image without an actionId raises nothing.
  EXPECT_EQ(controller_.TakeEvents(), Lines{"action 10 toggle=2 tag="});
}

}  // namespace
