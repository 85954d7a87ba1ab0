/*
 * Runs registration scripts through com::Registrar and reads the outcome back from
 * HKEY_CLASSES_ROOT. The keys outlive a test program, so the first test removes its own at the
 * end.
 */
#include "platform/com/Registrar.h"
#include "tests/support/Testing.h"

namespace {

constexpr wchar_t kScript[] =
    LR"(HKCR {
  NoRemove RegistrarTest {
    ForceRemove 'Own key' = s '%PATH%, 1' { val Model = s 'Apartment' }
    Shared { Ours }
  }
})";

std::wstring Read(const wchar_t* key, const wchar_t* name = nullptr) {
  // Starting empty makes a missing key or value read as empty text.
  wchar_t text[100] = L"";
  DWORD size = sizeof text;
  RegGetValueW(HKEY_CLASSES_ROOT, key, name, RRF_RT_REG_SZ, nullptr, text, &size);
  return text;
}

TEST(Registrar, WritesAScriptAndRemovesOnlyWhatIsOurs) {
  com::Registrar registrar;
  // The apostrophe and the percent sign must arrive as they are, although the script gives both a
  // meaning.
  registrar.AddReplacement(L"PATH", L"C:\\it's 100%\\a.dll");
  registrar.Register(
      L"HKCR { RegistrarTest { 'Own key' { Stale = s old } Shared { Theirs = s kept } } }");

  registrar.Register(kScript);
  EXPECT_EQ(Read(L"RegistrarTest\\Own key"), L"C:\\it's 100%\\a.dll, 1");
  EXPECT_EQ(Read(L"RegistrarTest\\Own key", L"Model"), L"Apartment");
  EXPECT_EQ(Read(L"RegistrarTest\\Own key\\Stale"), L"");

  registrar.Unregister(kScript);
  EXPECT_EQ(Read(L"RegistrarTest\\Own key"), L"");
  EXPECT_EQ(Read(L"RegistrarTest\\Shared\\Theirs"), L"kept");
  EXPECT_COM_ERROR(registrar.Unregister(kScript), S_OK);
  registrar.Unregister(L"HKCR { ForceRemove RegistrarTest }");
}

TEST(Registrar, MalformedScriptChangesNothing) {
  // Each rest follows a valid assignment, so writing before the whole script is parsed would leave
  // Malformed behind.
  for (const wchar_t* rest : {L"", L"'open }", L"A = s %UNKNOWN% }", L"ForceRemove '' }"}) {
    EXPECT_COM_ERROR(com::Registrar().Register(L"HKCR { Malformed = s x " + _bstr_t(rest)),
                     E_INVALIDARG);
  }
  EXPECT_EQ(Read(L"Malformed"), L"");
}

}  // namespace
