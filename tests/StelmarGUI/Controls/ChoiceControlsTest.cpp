/*
 * Checks the three kinds of control that offer choices: combo box, option buttons and check boxes.
 * Data is given to a control and its real windows are read back; then clicks or keys are sent, and
 * the recorded events are compared. Changes made by data raise no event, so the expected lines
 * come from the user's input alone.
 */
#include "tests/StelmarGUI/Controls/ControlFixture.h"

namespace {

class ChoiceControl : public ControlFixture {
 protected:
  // One digit for each button.
  std::string Checks() const {
    std::string checks;
    // Runs until the control has no further child window, so it fits any number of buttons.
    for (int part = kField; Child(part); ++part) {
      checks += std::to_string(Send(part, BM_GETCHECK));
    }
    return checks;
  }
};

TEST_F(ChoiceControl, ComboBoxSelectsByTagAndTakesChoicesFromTheData) {
  BuildKind(L"FdtComboBoxControl");
  // A value that is not available is shown all the same.
  const std::pair<const wchar_t*, LRESULT> cases[] = {{L"", CB_ERR},
                                                      {L"value='x'", CB_ERR},
                                                      {L"available='0'", CB_ERR},
                                                      {L"value='t' available='0'", 2}};
  for (const auto& [data, selected] : cases) {
    // Selects entry 1 first, so that each case shows whether it clears or moves the selection.
    Give(L"value='m'");
    EXPECT_EQ(Send(kField, CB_GETCURSEL), 1);
    Give(data);
    EXPECT_EQ(Send(kField, CB_GETCURSEL), selected) << com::Narrow(data);
  }
  Give(L"value='z'",
       LR"(<ChoiceCollection>
      <Choice caption='Zulu' tag='z'/><Choice caption='Alfa' tag='a'/></ChoiceCollection>)");
  // The new choices replace the old ones and keep their given order: Zulu is at 0, Alfa at 1.
  EXPECT_EQ(Send(kField, CB_GETCOUNT), 2);
  EXPECT_EQ(ui::GetText(Child(kField)), L"Zulu");

  // After the exception the list must still work, as the next key shows.
  EXPECT_THROW(Give(L"value='z' visible='yes'"), std::runtime_error);
  Send(kField, WM_KEYDOWN, VK_DOWN);
  EXPECT_EQ(controller_.TakeEvents(), Lines{"combo 7/1 T=a (Alfa) at 1"});
}

TEST_F(ChoiceControl, OptionsSendOnlyAChange) {
  BuildKind(L"FdtOptionControl");
  EXPECT_EQ(Checks(), "100");
  const std::pair<const wchar_t*, const char*> cases[] = {
      {L"value='t'", "001"}, {L"value='x'", "000"}, {L"", "100"}};
  for (const auto& [data, checks] : cases) {
    Give(data);
    EXPECT_EQ(Checks(), checks);
  }
  // The first button is already chosen and the last click repeats the one before, so one event
  // remains.
  for (const int button : {0, 1, 1}) {
    Send(kField + button, BM_CLICK);
  }
  EXPECT_EQ(Checks(), "010");
  EXPECT_EQ(controller_.TakeEvents(), Lines{"option 7/1 T=m (Mid)"});
}

TEST_F(ChoiceControl, CheckBoxesStandForWholeMasks) {
  BuildKind(L"FdtBitEnumeratedControl");
  EXPECT_EQ(view_.tooltips[Child(kField + 1)], L"Tip");
  // A box needs its whole mask. The third stands for 12, so 5, which has just the 4 of it, leaves
  // it clear, while 13 sets it. After -1 the checks are still those of 13.
  const std::pair<const wchar_t*, const char*> cases[] = {{L"value='5'", "100"},
                                                          {L"value='3' available='0'", "000"},
                                                          {L"value='13'", "101"},
                                                          {L"value='-1'", "101"}};
  for (const auto& [data, checks] : cases) {
    Give(data);
    EXPECT_EQ(Checks(), checks);
  }
  Give(L"semanticError='Not read by this kind'", L"<Validator type='numericRange' max='14'/>");
  // Brings the value to 15, above the maximum of 14. The next click takes away 12, and the
  // remaining 3 is valid.
  Send(kField + 1, BM_CLICK);
  EXPECT_EQ(control_->GetState(), ControlState::Error);
  Send(kField + 2, BM_CLICK);
  EXPECT_EQ(control_->GetState(), ControlState::Normal);
  EXPECT_EQ(controller_.TakeEvents(), (Lines{"bits 7/1 T=15 invalid", "bits 7/1 T=3 valid"}));

  // One more than the largest signed 32-bit number counts as an error, even with no maximum given.
  Give(L"value='2147483648'", L"<Validator type='numericRange' min='0'/>");
  EXPECT_EQ(control_->GetState(), ControlState::Error);
}

}  // namespace
