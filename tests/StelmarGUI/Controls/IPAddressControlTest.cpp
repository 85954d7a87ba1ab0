#include "tests/StelmarGUI/Controls/ControlFixture.h"

namespace {

class IPAddressControl : public ControlFixture {
 protected:
  IPAddressControl() { BuildKind(L"FdtIPAddressControl", L"value='10.20.30.40'"); }

  // Counted from the left.
  HWND Field(int index) const {
    // Sibling order need not be screen order, so the left edges decide.
    std::array fields = {ChildOf(Child(kField), 0), ChildOf(Child(kField), 1),
                         ChildOf(Child(kField), 2), ChildOf(Child(kField), 3)};
    std::ranges::sort(fields, {}, [](HWND field) { return ui::GetBounds(field).left; });
    return fields[index];
  }
};

TEST_F(IPAddressControl, SendsAChangeOnceWhenTheLastFieldIsLeft) {
  SetFocus(Field(0));
  Leave();
  Type(Field(1), L"2");
  // Type selects the old number first, so the backspace empties the field, and an empty field is
  // sent as 0.
  Type(Field(2), L"\b");
  SetFocus(Field(3));
  EXPECT_EQ(controller_.TakeEvents(), Lines());
  Leave();
  SetFocus(Field(0));
  Leave();
  EXPECT_EQ(controller_.TakeEvents(), Lines{"text 7/1 T=10.2.0.40 valid"});
}

TEST_F(IPAddressControl, ANumberAbove255DoesNotSpillIntoItsNeighbour) {
  SetFocus(Field(3));
  // The caret goes before the 40, so the 9 makes 940, which ends as 255 while the 30 beside it
  // stays.
  SendMessageW(Field(3), EM_SETSEL, 0, 0);
  SendMessageW(Field(3), WM_CHAR, L'9', 0);
  Leave();
  EXPECT_EQ(controller_.TakeEvents(), Lines{"text 7/1 T=10.20.30.255 valid"});
}

TEST_F(IPAddressControl, LeavingItUntouchedNormalizesAnAddressButSparesAnUnreadableValue) {
  for (const wchar_t* data : {L"value='192.168.000.001'", L"value='1.300.1.1'", L"value='1.2.3'",
                              L"value='1.2.3.4.5'", L"value=''"}) {
    Give(data);
    SetFocus(Field(0));
    Leave();
  }
  // Only the first value is a readable address whose text changes, from 000.001 to 0.1. The other
  // four send nothing.
  EXPECT_EQ(controller_.TakeEvents(), Lines{"text 7/1 T=192.168.0.1 valid"});

  Give(L"value='1.2.3.x'");
  Type(Field(0), L"9");
  Leave();
  EXPECT_EQ(controller_.TakeEvents(), Lines{"text 7/1 T=9.0.0.0 valid"});
}

}  // namespace
