/*
 * Pins down the edge cases of the helpers for numbers, texts, XML attributes and registry strings,
 * above all what they give for input that is empty, absent, malformed or too long. The tests of
 * the 64-bit numbers pass tables of Reading rows to ExpectReadings, which parses and formats each
 * text as signed and as unsigned. The other tests call their helpers directly and share no state.
 */
#include "StelmarGUI/Support/Conversions.h"
#include "StelmarGUI/Support/Registry.h"
#include "StelmarGUI/Support/TextUtilities.h"
#include "StelmarGUI/Support/XmlUtilities.h"
#include "platform/com/Scoped.h"
#include "tests/support/Testing.h"

namespace {

constexpr char kFormat[] = "Input format is not valid";

// A text, then what reading it as a signed and as an unsigned number and writing it again gives.
using Reading = std::tuple<const wchar_t*, const char*, const char*>;

void ExpectReadings(std::span<const Reading> cases) {
  // A formatted number and the message of an exception both come back as a string, so one column
  // of a table can expect either.
  const auto outcome = [](auto parse, auto format, const wchar_t* text) -> std::string {
    try {
      return com::Narrow(format(parse(text)));
    } catch (const std::exception& error) {
      return error.what();
    }
  };
  for (std::size_t row = 0; row < cases.size(); ++row) {
    const auto& [text, asSigned, asUnsigned] = cases[row];
    SCOPED_TRACE(row);
    EXPECT_EQ(outcome(ParseInt64, FormatInt64, text), asSigned);
    EXPECT_EQ(outcome(ParseUInt64, FormatUInt64, text), asUnsigned);
  }
}

TEST(Conversions, EveryOverflowOf64BitsIsAFormatError) {
  // The limits are 2^63 - 1 and -2^63 for signed and 2^64 - 1 for unsigned numbers, and one step
  // beyond them must fail. 25000000000000000000 wraps to 6553255926290448384, which is more than
  // the 2500000000000000000 before its last digit, so a test for a shrinking value would miss it.
  // A lone sign reads as 0, except that the unsigned reader refuses the minus.
  const Reading cases[] = {
      {L"9223372036854775807", "9223372036854775807", "9223372036854775807"},
      {L"9223372036854775808", kFormat, "9223372036854775808"},
      {L"-9223372036854775808", "-9223372036854775808", kFormat},
      {L"-9223372036854775809", kFormat, kFormat},
      {L"+18446744073709551615", kFormat, "18446744073709551615"},
      {L"18446744073709551616", kFormat, kFormat},
      // These wrap around to a value beyond the one before their last digit.
      {L"25000000000000000000", kFormat, kFormat},
      {L"-25000000000000000000", kFormat, kFormat},
      {L"+", "0", "0"},
      {L"-", "0", kFormat},
      {L" 1", kFormat, kFormat},
      {L"1.0", kFormat, kFormat},
      {L"", "Input is empty", "Input is empty"},
  };
  ExpectReadings(cases);
}

// A number is read in the characters that the ANSI code page gives. Code page 1252, for one, turns
// full-width digits into digits and other digits into none; one of two bytes to a character keeps
// full-width digits apart.
TEST(Conversions, A64BitNumberIsReadInTheCharactersOfTheAnsiCodePage) {
  // The rows below hold just for code pages that narrow in this way, so on others the test is
  // skipped instead of failing.
  if (com::Narrow(L"-\xFF11\xFF12") != "-12" ||
      com::Narrow(L"\x0661").find_first_of("0123456789") != std::string::npos) {
    GTEST_SKIP() << "Code page " << GetACP()
                 << " does not narrow full-width digits to digits and U+0661 to a non-digit";
  }
  const Reading cases[] = {{L"-\xFF11\xFF12", "-12", kFormat}, {L"1\x0661", kFormat, kFormat}};
  ExpectReadings(cases);
}

TEST(Conversions, TheLenientReaderNeverFails) {
  // Reading stops at the first character that does not belong to the number, and null counts as 0.
  // A small negative number wraps around, so -2 gives 2^32 - 2 = 4294967294, but a magnitude
  // beyond 32 bits gives UINT32_MAX with either sign.
  const std::pair<const wchar_t*, std::uint32_t> cases[] = {{nullptr, 0},
                                                            {L"abc", 0},
                                                            {L" +12abc", 12},
                                                            {L"-2", 4294967294},
                                                            {L"4294967296", UINT32_MAX},
                                                            {L"-4294967296", UINT32_MAX}};
  for (const auto& [text, expected] : cases) {
    EXPECT_EQ(TextToUInt32(text), expected) << com::Narrow(text);
  }
}

TEST(Conversions, DoublesHave18Digits) {
  // The double nearest to 0.1 is 0.10000000000000000555..., which 18 significant digits round to a
  // final 6. Trailing zeros are left out, as 1.5 shows.
  EXPECT_EQ(FormatDouble(0.1), L"0.100000000000000006");
  EXPECT_EQ(FormatDouble(1.5), L"1.5");
}

TEST(TextUtilities, CutJoinAndSplit) {
  // The cut is made at the earliest match in the text, here the dot, although the comma is listed
  // first.
  EXPECT_EQ(TextBeforeAny(L"9.11,1", L",."), L"9");
  EXPECT_EQ(TextBeforeAny(L"9", L"."), L"9");
  EXPECT_EQ(MidText(L"abcdef", 3, 3), L"def");
  // A range that runs past the end gives nothing, not the remaining "ef".
  EXPECT_EQ(MidText(L"abcdef", 4, 3), L"");
  // With a separator on both sides, on one or on neither, the joined path has exactly one.
  for (const wchar_t* first : {L"C:\\a", L"C:\\a\\"}) {
    for (const wchar_t* second : {L"b", L"\\b"}) {
      EXPECT_EQ(JoinPath(first, second, L"\\"), L"C:\\a\\b");
    }
  }
  EXPECT_EQ(JoinPath(L"a", L"b", L""), L"ab");

  std::vector<_bstr_t> pieces;
  // Each separator ends a piece, so "a;;b," gives "a", "", "b" and "". The empty text adds one
  // more empty piece, and the five together show that SplitText appends to the vector without
  // clearing it.
  SplitText(L"a;;b,", L";,", pieces);
  SplitText(L"", L";", pieces);
  EXPECT_TRUE(std::ranges::equal(pieces, std::array{L"a", L"", L"b", L"", L""}, com::Equals));
}

TEST(XmlUtilities, TellAnEmptyAttributeFromAMissingOne) {
  EXPECT_FALSE(LoadXmlDocument(L"<a>"));
  EXPECT_FALSE(LoadXmlDocument({}));
  const xml::Document document = LoadXmlDocument(L"<a empty='' padded=' x '><b>text</b></a>");
  const xml::Node root = xml::GetRoot(document);
  // The default replaces a missing node, while an attribute that is present but empty keeps its
  // empty value.
  EXPECT_EQ(GetXmlAttribute(root, L"./@empty", L"default"), L"");
  EXPECT_EQ(GetXmlAttribute(root, L"./@missing", L"default"), L"default");
  EXPECT_EQ(GetXmlAttribute(root, L"./@padded"), L" x ");
  EXPECT_EQ(GetXmlAttribute(root, L"./b"), L"text");
  // A null node is an error of the caller and throws, unlike a path that finds nothing.
  EXPECT_COM_ERROR(GetXmlAttribute(nullptr, L"./@a"), E_POINTER);

  // The path names the element to write to, and an empty one means the node itself. An existing
  // attribute is overwritten and a new one is added, but no element is created for a path without
  // a match.
  EXPECT_TRUE(SetXmlAttribute(root, L"", L"empty", L"1"));
  EXPECT_TRUE(SetXmlAttribute(root, L"./b", L"added", L"2"));
  EXPECT_FALSE(SetXmlAttribute(root, L"./c", L"added", L"3"));
  EXPECT_EQ(GetXmlAttribute(root, L"./@empty"), L"1");
  EXPECT_EQ(GetXmlAttribute(root, L"./b/@added"), L"2");
}

TEST(Registry, ReadsOnlyWhatFitsItsBuffer) {
  constexpr wchar_t kKey[] = L"Software\\StelmarRegistryTest";
  // Removes the key on every way out of the test, so that the next run again finds no value at its
  // first read.
  const com::ScopeExit remove([&] { RegDeleteKeyW(HKEY_CURRENT_USER, kKey); });
  const auto readBack = [&](const std::wstring& text) {
    // The size counts bytes and includes the terminating null, so 254 characters take 510 bytes
    // and 255 take 512.
    RegSetKeyValueW(HKEY_CURRENT_USER, kKey, L"Value", REG_SZ, text.c_str(),
                    (text.size() + 1) * sizeof(wchar_t));
    return ReadRegistryString(HKEY_CURRENT_USER, kKey, L"Value");
  };
  EXPECT_EQ(ReadRegistryString(HKEY_CURRENT_USER, kKey, L"Value"), L"");
  // A value that is one character too long reads as empty instead of being cut. A missing value
  // reads as empty too, so the result does not tell the two apart.
  EXPECT_TEXT(readBack(std::wstring(254, L'x')), std::wstring(254, L'x'));
  EXPECT_EQ(readBack(std::wstring(255, L'x')), L"");
}

}  // namespace
