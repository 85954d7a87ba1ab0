#include "StelmarGUI/StelmarDTMGUI.h"
#include "platform/com/Paths.h"
#include "tests/StelmarGUI/ParameterView/ViewFixture.h"
#include "tests/support/Registry.h"

namespace {

const std::wstring kClassKey = L"CLSID\\{0D27E99F-BAF8-4767-B13E-C706482978F9}";
const std::wstring kLibraryId = L"{B07D90BE-A543-48E8-9616-7DB4A670D06F}";
constexpr wchar_t kAppId[] = L"{[APPID_RESOURCEID_UUID]}";

TEST(Module, RegistersAndUnregistersTheControl) {
  const std::wstring path(com::TextView(com::GetModulePath(LoadLibraryW(kViewLibrary))));
  const struct {
    std::wstring key;
    std::wstring value;
    const wchar_t* name = nullptr;
  } entries[] = {
      {std::wstring(L"AppID\\") + kAppId, L"StelmarGUI"},
      {L"AppID\\StelmarGUI.DLL", kAppId, L"AppID"},
      {L"StelmarGUI.ParameterView.1\\CLSID", kClassKey.substr(6)},
      {L"StelmarGUI.ParameterView\\CurVer", L"StelmarGUI.ParameterView.1"},
      {kClassKey, kAppId, L"AppID"},
      {kClassKey + L"\\InprocServer32", path},
      {kClassKey + L"\\InprocServer32", L"Apartment", L"ThreadingModel"},
      {kClassKey + L"\\Control", L""},
      {kClassKey + L"\\ToolboxBitmap32", path + L", 113"},
      {kClassKey + L"\\MiscStatus\\1", L"131473"},
      {L"TypeLib\\{B07D90BE-A543-48E8-9616-7DB4A670D06F}\\1.0", L"Stelmar 1.0 Type Library"},
      {L"Interface\\{DE544061-E260-4BF1-9F15-D7EAC54BD410}", L"IDemoView"},
  };
  ASSERT_EQ(CallEntryPoint(kViewLibrary, "DllRegisterServer"), S_OK);
  for (const auto& entry : entries) {
    EXPECT_EQ(ReadRegisteredValue(entry.key, entry.name), entry.value) << entry.key;
  }
  ASSERT_EQ(CallEntryPoint(kViewLibrary, "DllUnregisterServer"), S_OK);
  for (const auto& entry : entries) {
    EXPECT_FALSE(ReadRegisteredValue(entry.key, entry.name)) << entry.key;
  }
  EXPECT_TRUE(ReadRegisteredValue(L"AppID", nullptr));
  EXPECT_EQ(CallEntryPoint(kViewLibrary, "DllRegisterServer"), S_OK);
}

// A type library that can no longer be read stops the removal between the class and the AppID.
TEST(Module, RemovalTakesTheClassThenTheTypeLibraryThenTheAppId) {
  const com::ScopeExit restore([] { CallEntryPoint(kViewLibrary, "DllRegisterServer"); });
  const std::wstring libraryFile = L"TypeLib\\" + kLibraryId + L"\\1.0\\0\\win32";
  ASSERT_EQ(RegSetKeyValueW(HKEY_CLASSES_ROOT, libraryFile.c_str(), nullptr, REG_SZ,
                            L"C:\\missing.dll", sizeof L"C:\\missing.dll"),
            ERROR_SUCCESS);
  // The removal answers the system's refusal, which leaves the registration as it is.
  const HRESULT refusal = UnregisterTypeLibrary(kLibraryId);
  ASSERT_TRUE(FAILED(refusal));
  ASSERT_EQ(ReadRegisteredValue(libraryFile, nullptr), L"C:\\missing.dll");
  EXPECT_EQ(CallEntryPoint(kViewLibrary, "DllUnregisterServer"), refusal);
  EXPECT_FALSE(ReadRegisteredValue(kClassKey, nullptr));
  EXPECT_EQ(ReadRegisteredValue(L"AppID\\StelmarGUI.DLL", L"AppID"), kAppId);
  EXPECT_EQ(CallEntryPoint(kViewLibrary, "DllRegisterServer"), S_OK);
  const std::wstring path(com::TextView(com::GetModulePath(LoadLibraryW(kViewLibrary))));
  EXPECT_EQ(ReadRegisteredValue(libraryFile, nullptr), path);
}

TEST(Module, ServesOneClassWithTheInterfacesOfAControl) {
  TestView view;
  com::Ptr<IClassFactory> factory;
  EXPECT_EQ(CallEntryPoint(kViewLibrary, "DllGetClassObject", &__uuidof(DemoView),
                           &IID_IClassFactory, factory.PutVoid()),
            CLASS_E_CLASSNOTAVAILABLE);

  for (const IID& id :
       {IID_IDispatch, __uuidof(IParameterView), __uuidof(IUpdateUI), IID_IPersist,
        IID_IPersistStreamInit, IID_IPersistStorage, IID_IPersistPropertyBag, IID_IOleObject,
        IID_IOleControl, IID_IOleWindow, IID_IOleInPlaceObject, IID_IOleInPlaceActiveObject,
        IID_IViewObject, IID_IViewObject2, IID_IQuickActivate, IID_IDataObject,
        IID_IProvideClassInfo, IID_ISpecifyPropertyPages, IID_ISupportErrorInfo}) {
    com::Ptr<IUnknown> found;
    EXPECT_EQ(view.control->QueryInterface(id, found.PutVoid()), S_OK)
        << com::Narrow(com::GuidToText(id));
    EXPECT_EQ(com::Query<IDtmActiveXControl>(found), view.control);
  }
  com::Ptr<ITypeInfo> information;
  EXPECT_EQ(com::Query<IProvideClassInfo>(view.control)->GetClassInfo(information.Put()), S_OK);
  for (const wchar_t* name : {L"Init", L"OnUpdateUI"}) {
    const com::Ptr<IDispatch> face =
        name[0] == L'I' ? com::Ptr<IDispatch>(view.control) : com::Query<IUpdateUI>(view.control);
    DISPID member;
    EXPECT_EQ(face->GetIDsOfNames(IID_NULL, const_cast<wchar_t**>(&name), 1, 0, &member), S_OK);
  }

  EXPECT_EQ(CallEntryPoint(kViewLibrary, "DllCanUnloadNow"), S_FALSE);
  view.Close();
  EXPECT_EQ(CallEntryPoint(kViewLibrary, "DllCanUnloadNow"), S_OK);
}

TEST(Module, ControlObeysTheVerbsOfItsContainer) {
  TestView view;
  const auto object = com::Query<IOleObject>(view.control);
  const auto verb = [&](LONG id) {
    return object->DoVerb(id, nullptr, nullptr, 0, nullptr, nullptr);
  };
  EXPECT_EQ(verb(OLEIVERB_SHOW), E_UNEXPECTED) << "without a site";

  view.Open();
  const HWND window = view.host->GetControlWindow();
  EXPECT_EQ(verb(OLEIVERB_HIDE), S_OK);
  EXPECT_FALSE(IsWindowVisible(window));
  SetFocus(view.host->Handle());
  EXPECT_EQ(verb(OLEIVERB_UIACTIVATE), S_OK);
  EXPECT_TRUE(view.Find(L"502"));
  EXPECT_TRUE(ui::Contains(window, GetFocus()));
  EXPECT_EQ(verb(OLEIVERB_PROPERTIES), E_NOTIMPL);
  EXPECT_EQ(object->Close(OLECLOSE_NOSAVE), S_OK);
  EXPECT_FALSE(IsWindow(window));
}

}  // namespace
