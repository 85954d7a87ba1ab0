#include "StelmarGUI/Areas/ActionArea.h"
#include "tests/StelmarGUI/Areas/AreaFixture.h"

namespace {

class ActionArea : public AreaFixture {
 protected:
  ActionArea() {
    area_->Create(host_.Handle());
    ui::SetBounds(area_->Handle(), {0, 0, 400, 60});
    area_->AddButton(0, L"Cancel", Placement::Right);
    area_->AddButton(1, L"OK", Placement::Right);
    area_->AddButton(2, L"Apply", Placement::Right);
  }

  HWND Button(const wchar_t* text) const {
    return FindWindowExW(area_->Handle(), nullptr, WC_BUTTONW, text);
  }
  LONG Left(const wchar_t* text) const { return ui::GetBounds(Button(text)).left; }
  void Click(const wchar_t* text) const {
    area_->Send(WM_COMMAND, MAKEWPARAM(0, BN_CLICKED), Button(text));
  }

  std::unique_ptr<CActionArea> area_ = std::make_unique<CActionArea>();
};

TEST_F(ActionArea, PlacesButtonsFromTheirEdgeInTheOrderOfAdding) {
  EXPECT_EQ(BoxOf(Button(L"Cancel")), (Box{70, 16, 100, 28}));
  EXPECT_EQ(Left(L"OK"), 180);
  EXPECT_EQ(Left(L"Apply"), 290);

  area_->AddButtonSized(3, L"First", Placement::Left, {0, 0, 20, 20});
  area_->AddButtonSized(4, L"Second", Placement::Left, {0, 0, 20, 20});
  area_->AddButtonSized(5, L"Fixed", Placement{2}, {3, 4, 13, 24});
  EXPECT_TRUE(area_->RemoveButton(1));
  EXPECT_EQ(Left(L"Cancel"), 180);
  ui::SetBounds(area_->Handle(), {0, 0, 500, 60});
  EXPECT_EQ(Left(L"Cancel"), 280);
  EXPECT_EQ(Left(L"First"), 10);
  EXPECT_EQ(Left(L"Second"), 40);
  EXPECT_EQ(BoxOf(Button(L"Fixed")), (Box{3, 4, 10, 20}));
}

TEST_F(ActionArea, FindsButtonsByTheirActionIds) {
  EXPECT_FALSE(area_->AddButton(1, L"Again", Placement::Right));
  EXPECT_FALSE(area_->RemoveButton(9));
  EXPECT_FALSE(area_->SetButtonText(L"None", 9));
  EXPECT_TRUE(area_->SetButtonText(L"Fine", 1));
  area_->EnableAllButtons(false);
  area_->EnableButton(1, true);
  EXPECT_TRUE(IsWindowEnabled(Button(L"Fine")));
  EXPECT_FALSE(IsWindowEnabled(Button(L"Apply")));
  EXPECT_EQ(ChildrenOf(area_->Handle()).size(), 3u);

  area_->ClearButtons();
  EXPECT_TRUE(ChildrenOf(area_->Handle()).empty());
  EXPECT_TRUE(area_->AddButton(1, L"Again", Placement::Right));
}

TEST_F(ActionArea, SendsClicksAndHelpToTheControllerWhichMayDestroyTheArea) {
  Click(L"OK");
  area_->SetController(&controller_);
  AskForHelp(area_->Handle(), 5);
  EXPECT_EQ(controller_.TakeCalls(), Lines{"ShowHelp -1 5"});

  area_->Send(WM_COMMAND, IDOK);  // The Enter key, which comes from no button.
  Click(L"Apply");
  controller_.onEvent = [&] { area_.reset(); };
  Click(L"Cancel");
  EXPECT_EQ(controller_.TakeEvents(), (Lines{"action 2 toggle=2 tag=", "action 0 toggle=2 tag="}));
}

TEST_F(ActionArea, ALogoPushesTheLeftButtonsAside) {
  area_->AddButton(3, L"Left", Placement::Left);
  const int logoHeight = area_->GetHeight() - 20;
  EXPECT_TRUE(area_->SetLogoBitmapFile(WriteBitmap(400, 200)));
  EXPECT_FALSE(area_->SetLogoBitmapFile(L"missing.bmp"));
  EXPECT_EQ(Left(L"Left"), 2 * logoHeight + 23);

  LOGFONTW font = {};
  area_->SetLogoText(L"Logo", font, 0);
  font.lfHeight = logoHeight;
  const ui::UniqueFont logoFont(CreateFontIndirectW(&font));
  EXPECT_EQ(Left(L"Left"), ui::MeasureText(nullptr, L"Logo", logoFont.get()).cx + 3 + 23);

  area_->SetLogoText(L"", font, 0);
  EXPECT_EQ(Left(L"Left"), 10);
  EXPECT_EQ(Left(L"Cancel"), 70);
}

TEST_F(ActionArea, ABitmapLogoLeavesOutTheColorOfItsFirstPixel) {
  CLogo logo;
  ASSERT_TRUE(logo.SetBitmapFile(WriteBitmap(40, 40), 20));
  const ui::ClientDC screen(nullptr);
  const ui::UniqueMemoryDC context(CreateCompatibleDC(screen));
  const ui::UniqueBitmap canvas(CreateCompatibleBitmap(screen, 40, 40));
  const ui::Selection selection(context.get(), canvas.get());
  PatBlt(context.get(), 0, 0, 40, 40, BLACKNESS);
  logo.Paint(context.get(), {10, 10});
  EXPECT_EQ(GetPixel(context.get(), 20, 14), RGB(0, 0, 0));
  EXPECT_EQ(GetPixel(context.get(), 20, 26), RGB(255, 0, 0));
  EXPECT_EQ(GetPixel(context.get(), 20, 31), RGB(0, 0, 0));
}

}  // namespace
