/*
 * Pins down how the text helpers treat null, case and replacement, and which inputs the number
 * parsers take or refuse.
 */
#include "platform/com/Numbers.h"
#include "platform/com/Text.h"
#include "tests/support/Testing.h"

namespace {

TEST(Text, NullCountsAsEmpty) {
  EXPECT_TRUE(_bstr_t() == L"");
  EXPECT_TRUE(com::Equals(_bstr_t(), _bstr_t(L"")));
  // Null and empty must also be equivalent in ordering, or a sorted container could hold both as
  // different keys.
  EXPECT_FALSE(com::TextLess()(_bstr_t(), _bstr_t(L"")));
  EXPECT_STREQ(com::CStr(_bstr_t()), L"");
}

TEST(Text, ConvertsComparesAndReplaces) {
  EXPECT_STREQ(static_cast<const char*>(_bstr_t("narrow")), "narrow");
  EXPECT_TRUE(com::EqualsIgnoringCase(L"abc", L"ABC"));
  // Case is ignored for the ASCII letters above, but not for this pair of umlauts.
  EXPECT_FALSE(com::EqualsIgnoringCase(L"\u00E4", L"\u00C4"));
  EXPECT_EQ(com::ReplaceFirst(L"x{0}y{0}", L"{0}", L"1"), L"x1y{0}");
  // An empty pattern matches at the very start.
  EXPECT_EQ(com::ReplaceFirst(L"x", L"", L"1"), L"1x");
}

TEST(Numbers, AreReadWholeOrRefusedWithAReason) {
  // Gives the number or the exception's message as text, so that one table can hold both.
  const auto outcome = [](auto parse, const wchar_t* text) -> std::string {
    try {
      return std::to_string(parse(text, 10));
    } catch (const std::exception& error) {
      return error.what();
    }
  };
  constexpr char kFormat[] = "Input format is not valid";
  constexpr char kRange[] = "Value is out of range";
  // 4294967295 is 2^32 - 1, so one more is out of range. A minus sign counts as bad format
  // instead, even behind a blank.
  const std::pair<const wchar_t*, const char*> cases[] = {{L"4294967295", "4294967295"},
                                                          {L" +42", "42"},
                                                          {L"4294967296", kRange},
                                                          {L"-1", kFormat},
                                                          {L" -1", kFormat},
                                                          {L"12a", kFormat},
                                                          {L"", "Input is empty"}};
  for (const auto& [text, expected] : cases) {
    EXPECT_EQ(outcome(com::ParseUInt32, text), expected);
  }
  EXPECT_EQ(outcome(com::ParseUInt8, L"255"), "255");
  EXPECT_EQ(outcome(com::ParseUInt8, L"256"), kRange);
  EXPECT_EQ(outcome(com::ParseInt32, L"-2147483649"), kRange);
  EXPECT_THROW(com::ParseDouble(L"1e999"), std::runtime_error);
  EXPECT_THROW(com::ParseBool(L"TRUE"), std::runtime_error);
  // Empty text is false here, whereas ParseUInt32 refuses it.
  EXPECT_FALSE(com::ParseBool(L""));
}

}  // namespace
