/*
 * Types into text controls through window messages and checks what is shown and what is sent. Keys
 * change the field and its state at once, but an event goes out only on Return or when the focus
 * leaves. Give plays the part of incoming data, which may replace text, limit and validator
 * without causing an event. The caption test is apart from this and checks only where its line is
 * drawn.
 */
#include "platform/ui/Gdi.h"
#include "tests/StelmarGUI/Controls/ControlFixture.h"

namespace {

using TextControl = ControlFixture;
using CaptionControl = ControlFixture;

TEST_F(TextControl, ValidatesEachKeyAndSendsEachEditOnce) {
  BuildKind(L"FdtTextControl");
  Give(L"value='5' semanticError='Bad'", L"<Validator type='numericRange' min='1' max='9'/>");
  SetFocus(Child(kField));
  Leave();
  Type(Child(kField), L"12");
  // The validator's message takes the place of the error that came with the data.
  EXPECT_EQ(view_.tooltips[Child(kIcon)], L"Numeric value must be within 1 and 9");
  Send(kField, WM_KEYUP, '2');
  // Covers three things at once: a visit without a change, the typing itself and the release of an
  // ordinary key send nothing.
  EXPECT_EQ(controller_.TakeEvents(), Lines());

  Send(kField, WM_KEYUP, VK_RETURN);
  EXPECT_EQ(controller_.TakeEvents(), Lines{"text 7/1 T=12 invalid"});
  // Return has already sent the 12, so leaving has nothing new to send.
  Leave();
  EXPECT_EQ(controller_.TakeEvents(), Lines());

  // The DTM answers with the value as it holds it.
  controller_.onEvent = [&] { Give(L"value='7' modified='1'"); };
  Type(Child(kField), L"07");
  Leave();
  EXPECT_EQ(controller_.TakeEvents(), Lines{"text 7/1 T=07 valid"});
  EXPECT_EQ(ui::GetText(Child(kField)), L"7");
  EXPECT_EQ(control_->GetState(), ControlState::Modified);
}

TEST_F(TextControl, DataReplacesTheValidatorAndTheLimitOfTheLayout) {
  Build(L"<FdtTextControl stringLength='3'><Validator type='numericRange'/></FdtTextControl>");
  Type(Child(kField), L"abcdef");
  EXPECT_EQ(ui::GetText(Child(kField)), L"abc");
  // The limit has cut the input to abc, which the numeric rule of the layout rejects.
  EXPECT_EQ(control_->GetState(), ControlState::Error);

  Give(L"value='abcdefg' stringLength='5' unit='bar'");
  // The data brings no Validator element, so the rule of the layout is gone and letters are
  // accepted.
  EXPECT_EQ(control_->GetState(), ControlState::Normal);
  EXPECT_EQ(ui::GetText(Child(kField)), L"abcde");
  // Start and end of the selection are both 5: the caret stands behind the last character and
  // nothing is selected.
  EXPECT_EQ(Send(kField, EM_GETSEL), MAKELRESULT(5, 5));
  EXPECT_EQ(ui::GetText(Child(kField + 1)), L"bar");

  Give(L"visible='0'");
  for (int part = 0; Child(part); ++part) {
    EXPECT_FALSE(ui::HasStyle(Child(part), WS_VISIBLE));
  }
  // The typed abc was never sent, but the data has replaced it, so no edit is pending.
  Leave();
  EXPECT_EQ(controller_.TakeEvents(), Lines());
}

TEST_F(TextControl, FaultyDataStopsSilentlyAndLeavesEventsOn) {
  BuildKind(L"FdtTextControl");
  control_->SetData(nullptr);
  // 'yes' can't be read as a flag. The value is taken before that point, and visible='0' is no
  // longer applied.
  Give(L"value='kept' enabled='yes' visible='0'");
  EXPECT_EQ(ui::GetText(Child(kField)), L"kept");
  EXPECT_TRUE(ui::HasStyle(Child(kField), WS_VISIBLE));

  constexpr WORD kClearAll = 0xE121;
  // Empties the field without a key. The event that Return then sends shows that the faulty data
  // hasn't left events switched off.
  Send(kField, WM_COMMAND, kClearAll);
  Send(kField, WM_KEYUP, VK_RETURN);
  EXPECT_EQ(controller_.TakeEvents(), Lines{"text 7/1 T= valid"});
}

TEST_F(TextControl, PackedAsciiTakesItsOwnCharactersOnly) {
  BuildKind(L"FdtPackedAsciiControl");
  // Lower case becomes upper case, and the characters from the backquote to the tab are dropped,
  // apart from none in between. The ! is accepted and then taken back by the backspace, which
  // leaves a space and AZ_9.
  Type(Child(kField), L" az_`{|~\x7F\u00E4\u0141\t9!\b");
  Leave();
  EXPECT_EQ(controller_.TakeEvents(), Lines{"text 7/1 T= AZ_9 valid"});
}

TEST_F(CaptionControl, ItsLineStartsWhereItsTextEnds) {
  BuildKind(L"FdtCaptionControl");
  EXPECT_EQ(ui::Width(ui::GetBounds(ChildOf(Child(0), 0))), 400);

  Give(L"label='Heading'");
  Item().MoveTo(30, 30);
  const auto font = reinterpret_cast<HFONT>(Send(0, WM_GETFONT));
  const RECT line = ui::GetBounds(ChildOf(Child(0), 0));
  // The space after the text is measured too and forms the gap before the line.
  EXPECT_EQ(line.left, ui::MeasureText(Child(0), L"Heading ", font).cx);
  EXPECT_EQ(line.right, 400);
  // Setting the label must move the existing line and not add another.
  EXPECT_FALSE(ChildOf(Child(0), 1));
}

}  // namespace
