#include "platform/com/Paths.h"
#include "tests/support/Registry.h"
#include "tests/system/SystemTest.h"

namespace {

const std::wstring kClassId = L"{D7ADD8A0-5500-49E4-9AD4-935A27EEE609}";
const std::wstring kLibraryId = L"{37C26A20-3C0E-494E-A134-324AA745813F}";
const std::wstring kAppId = L"{[APPID_RESOURCEID_UUID]}";

TEST(Registration, EveryEntryIsRemovedAndMadeAgain) {
  const std::wstring path(com::TextView(com::GetModulePath(LoadLibraryW(kDtmLibrary))));
  const std::wstring classKey = LR"(CLSID\)" + kClassId;
  const std::tuple<std::wstring, const wchar_t*, std::wstring> entries[] = {
      {LR"(AppID\)" + kAppId, L"", L"VarnelPLCDTM"},
      {LR"(AppID\VarnelPLCDTM.DLL)", L"AppID", kAppId},
      {L"VarnelPLC.DTMCore.1", L"", L"DTMCore Class"},
      {LR"(VarnelPLC.DTMCore.1\CLSID)", L"", kClassId},
      {L"VarnelPLC.DTMCore", L"", L"DTMCore Class"},
      {LR"(VarnelPLC.DTMCore\CLSID)", L"", kClassId},
      {LR"(VarnelPLC.DTMCore\CurVer)", L"", L"VarnelPLC.DTMCore.1"},
      {classKey, L"", L"DTMCore Class"},
      {classKey, L"AppID", kAppId},
      {classKey + LR"(\ProgID)", L"", L"VarnelPLC.DTMCore.1"},
      {classKey + LR"(\VersionIndependentProgID)", L"", L"VarnelPLC.DTMCore"},
      {classKey + LR"(\InprocServer32)", L"", path},
      {classKey + LR"(\InprocServer32)", L"ThreadingModel", L"Apartment"},
      {classKey + LR"(\TypeLib)", L"", kLibraryId},
      {LR"(TypeLib\)" + kLibraryId + LR"(\1.0)", L"", L"VarnelPLC 1.0 Type Library"},
      {LR"(Interface\{92767953-5738-4DF5-BBBB-370403AC2195})", L"", L"IDTMCore"},
  };

  EXPECT_EQ(CallEntryPoint(kDtmLibrary, "DllUnregisterServer"), S_OK);
  for (const auto& [key, name, value] : entries) {
    EXPECT_EQ(ReadRegisteredValue(key, name), std::nullopt) << key;
  }
  EXPECT_EQ(CallEntryPoint(kDtmLibrary, "DllRegisterServer"), S_OK);
  for (const auto& [key, name, value] : entries) {
    EXPECT_EQ(ReadRegisteredValue(key, name), value) << key;
  }
}

// A type library that can no longer be read stops the removal between the class and the AppID.
TEST(Registration, RemovalTakesTheClassThenTheTypeLibraryThenTheAppId) {
  const com::ScopeExit restore([] { CallEntryPoint(kDtmLibrary, "DllRegisterServer"); });
  const std::wstring libraryFile = LR"(TypeLib\)" + kLibraryId + LR"(\1.0\0\win32)";
  ASSERT_EQ(RegSetKeyValueW(HKEY_CLASSES_ROOT, libraryFile.c_str(), nullptr, REG_SZ,
                            L"C:\\missing.dll", sizeof L"C:\\missing.dll"),
            ERROR_SUCCESS);
  // The removal answers the system's refusal, which leaves the registration as it is.
  const HRESULT refusal = UnregisterTypeLibrary(kLibraryId);
  ASSERT_TRUE(FAILED(refusal));
  ASSERT_EQ(ReadRegisteredValue(libraryFile, L""), L"C:\\missing.dll");
  EXPECT_EQ(CallEntryPoint(kDtmLibrary, "DllUnregisterServer"), refusal);
  EXPECT_EQ(ReadRegisteredValue(LR"(CLSID\)" + kClassId, L""), std::nullopt);
  EXPECT_EQ(ReadRegisteredValue(LR"(AppID\VarnelPLCDTM.DLL)", L"AppID"), kAppId);
  EXPECT_EQ(CallEntryPoint(kDtmLibrary, "DllRegisterServer"), S_OK);
  const std::wstring path(com::TextView(com::GetModulePath(LoadLibraryW(kDtmLibrary))));
  EXPECT_EQ(ReadRegisteredValue(libraryFile, L""), path);
}

TEST(Registration, TheLibraryCarriesItsResourcesAndExportsTheExceptionClass) {
  const HMODULE library = LoadLibraryW(kDtmLibrary);
  wchar_t name[32] = L"";
  LoadStringW(library, 100, name, std::size(name));
  EXPECT_TEXT(name, L"VarnelPLCDTM");
  EXPECT_TRUE(FindResourceW(library, ISOLATIONAWARE_MANIFEST_RESOURCE_ID, RT_MANIFEST));
  EXPECT_TRUE(GetProcAddress(library, "_ZN21IBaseExceptionAdapterC2Ev"));

  std::vector<char> block(4096);
  VS_FIXEDFILEINFO* version = nullptr;
  UINT size = 0;
  ASSERT_TRUE(GetFileVersionInfoW(com::GetModulePath(library), 0, block.size(), block.data()));
  ASSERT_TRUE(VerQueryValueW(block.data(), L"\\", reinterpret_cast<void**>(&version), &size));
  EXPECT_EQ(version->dwFileVersionMS, 0x00010000u);
  EXPECT_EQ(version->dwFileVersionLS, 5u);
}

}  // namespace
