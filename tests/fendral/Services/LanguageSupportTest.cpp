#include "fendral/Services/LanguageSupportImpl.h"
#include "tests/fendral/Expectations.h"
#include "tests/fendral/TemporaryFolder.h"

namespace {

using namespace std::string_view_literals;

constexpr char kLocalization[] = R"(<localization>
  <languages><language lcid='1033' code='en'/><language lcid='1031' code='de'/></languages>
  <string key='A'><locale code='en'>early</locale><locale code='en'>one</locale>
                  <locale code='de'>eins</locale></string>
  <string key='B'><locale code='en'>two</locale></string>
  <string><locale code='en'>no key</locale></string>
</localization>)";

TEST(LanguageSupport, ReplacesOrExtendsItsTextsAndKeepsThemForAnUnknownLanguage) {
  CLanguageSupportImpl language;
  const auto texts = [&] { return language.GetText(L"A") + L" " + language.GetText(L"B"); };
  language.SetLanguageFromString(kLocalization, L"1033", false);
  EXPECT_EQ(texts(), L"one two");

  for (const wchar_t* id : {L"1036", L"' or @code='de"}) {
    EXPECT_ERROR(language.SetLanguageFromString(kLocalization, id, false),
                 ErrorCode::LanguageNotSupported);
  }
  EXPECT_EQ(language.GetLanguage(), L"1033");

  language.SetLanguageFromString(kLocalization, L"1031", true);
  EXPECT_EQ(texts(), L"eins two");
  language.SetLanguageFromString(kLocalization, L"1031", false);
  EXPECT_EQ(texts(), L"eins ##B");
  language.SetMissingTextPrefix(L"?");
  EXPECT_EQ(texts(), L"eins ?B");
}

TEST(LanguageSupport, LoadsTheSameFileOnlyOnce) {
  const TemporaryFolder folder;
  CLanguageSupportImpl language;
  language.SetLanguageFromFile(folder.Write(L"texts.xml", kLocalization), L"1033", false);
  const _bstr_t broken = folder.Write(L"texts.xml", "<");
  language.SetLanguageFromFile(broken, L"1033", false);
  EXPECT_ERROR(language.SetLanguageFromFile(broken, L"1031", false), ErrorCode::InvalidXmlFormat);
  EXPECT_EQ(language.GetText(L"A"), L"one");
}

TEST(LanguageSupport, BinaryFileYieldsTheRecordsBeforeAnyCut) {
  // The language 1031, the records A=x and B=y, and a length that wraps around when doubled.
  constexpr auto kFile =
      "\7\4\0\0"
      "\1\0\0\0A\0\0\0\1\0\0\0x\0\0\0"
      "\1\0\0\0B\0\0\0\1\0\0\0y\0\0\0"
      "\1\0\0\x80"
      "C\0\0\0\1\0\0\0z\0\0\0"sv;
  const TemporaryFolder folder;
  for (std::size_t size = 0; size <= kFile.size(); ++size) {
    CLanguageSupportImpl language;
    language.SetLanguageFromBinaryFile(folder.Write(L"texts.bin", kFile.substr(0, size)), false);
    EXPECT_EQ(language.GetLanguage(), size > 4 ? L"1031" : L"") << size;
    EXPECT_EQ(language.GetText(L"A"), size > 18 ? L"x" : L"##A") << size;
    EXPECT_EQ(language.GetText(L"B"), size > 34 ? L"y" : L"##B") << size;
    EXPECT_FALSE(language.HasText(L"C"));
  }
  EXPECT_ERROR(CLanguageSupportImpl().SetLanguageFromBinaryFile(folder.Path(L"missing"), false),
               ERROR_FILE_NOT_FOUND);
}

}  // namespace
