// Reads what the installation's DllRegisterServer left; it changes nothing, so other tests may run.
#include "platform/com/Paths.h"
#include "platform/com/Ptr.h"
#include "platform/com/Scoped.h"
#include "platform/idl/Fdt.h"
#include "platform/idl/Satellite.h"
#include "tests/support/Testing.h"

namespace {

std::wstring Read(const std::wstring& key, const wchar_t* name = nullptr) {
  // Starting empty makes a missing key or value read as empty text.
  wchar_t text[MAX_PATH] = L"";
  DWORD size = sizeof text;
  RegGetValueW(HKEY_CLASSES_ROOT, key.c_str(), name, RRF_RT_REG_SZ, nullptr, text, &size);
  return text;
}

std::wstring InterfaceKey(REFIID id) {
  return LR"(Interface\)" + std::wstring(com::TextView(com::GuidToText(id)));
}

TEST(SatelliteRegistration, NamesTheLibraryForTheDictionaryAndForOurInterfacesOnly) {
  // Has to stay loaded while its path is asked for; that path is what the registry entries are
  // compared with.
  const com::UniqueLibrary library(LoadLibraryW(L"PentrixSatellite_01.dll"));
  ASSERT_TRUE(library);
  const std::wstring path(com::TextView(com::GetModulePath(library.get())));
  com::Ptr<ITypeLib> own;
  // REGKIND_NONE loads the type library without registering it. Otherwise the test would itself
  // write the entries it is about to check.
  ASSERT_EQ(LoadTypeLibEx(path.c_str(), REGKIND_NONE, own.Put()), S_OK);
  TLIBATTR* attributes = nullptr;
  ASSERT_EQ(own->GetLibAttr(&attributes), S_OK);
  // Copied out because ReleaseTLibAttr frees the structure.
  const GUID libraryGuid = attributes->guid;
  own->ReleaseTLibAttr(attributes);
  const std::wstring libraryId(com::TextView(com::GuidToText(libraryGuid)));

  const std::wstring server =
      LR"(CLSID\)" + std::wstring(com::TextView(com::GuidToText(__uuidof(ChannelDictionary)))) +
      LR"(\InprocServer32)";
  // Windows paths do not depend on case, so a different spelling of the same path is accepted.
  EXPECT_TRUE(_wcsicmp(Read(server).c_str(), path.c_str()) == 0) << com::Narrow(Read(server));
  EXPECT_EQ(Read(server, L"ThreadingModel"), L"Apartment");

  BSTR registered = nullptr;
  ASSERT_EQ(QueryPathOfRegTypeLib(libraryGuid, 1, 0, LOCALE_NEUTRAL, &registered), S_OK);
  // With false the _bstr_t takes over the string instead of copying it, and frees it at the end.
  const _bstr_t typeLibrary(registered, false);
  EXPECT_TRUE(_wcsicmp(typeLibrary, path.c_str()) == 0) << com::Narrow(typeLibrary);

  // The TypeLib key under an interface names the library that describes it to the system's type
  // library marshaller.
  for (const IID& own : {__uuidof(IUpdateUI), __uuidof(IDTMBaseServices), __uuidof(ILinkedDTMList),
                         __uuidof(IChannelConfiguration), __uuidof(IChannelDictionaryAdmin)}) {
    EXPECT_EQ(Read(InterfaceKey(own) + LR"(\TypeLib)"), libraryId)
        << com::Narrow(InterfaceKey(own));
  }
  // The frame's interfaces, the dictionary's lookup among them, belong to the frame's library.
  for (const IID& frames : {__uuidof(IFdtChannelCollection), __uuidof(IFdtChannel)}) {
    // An interface with no such entry reads as empty text and passes as well.
    EXPECT_NE(Read(InterfaceKey(frames) + LR"(\TypeLib)"), libraryId);
  }
}

}  // namespace
