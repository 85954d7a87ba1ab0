// Drives the built and registered StelmarGUI.dll through COM, as a frame does.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/com/Paths.h"
#include "platform/idl/Fdt.h"
#include "platform/ui/WindowFunctions.h"
#include "testbed/ControlHost.h"
#include "testbed/UserInput.h"
#include "tests/StelmarGUI/ParameterView/FakeDtm.h"
#include "tests/StelmarGUI/ParameterView/Layouts.h"
#include "tests/support/Testing.h"

using Lines = std::vector<std::string>;

inline constexpr wchar_t kFunctionCall[] = L"<FDT xmlns='x-schema:DTMFunctionCallSchema.xml'/>";

inline HMODULE GetLibrary() {
  static const HMODULE library =
      LoadLibraryW(com::GetModuleFolder(com::ThisModule()) + L"StelmarGUI.dll");
  return library;
}

template <class... Arguments>
HRESULT CallLibrary(const char* name, Arguments... arguments) {
  void* entry = com::Require(reinterpret_cast<void*>(GetProcAddress(GetLibrary(), name)));
  return reinterpret_cast<HRESULT(WINAPI*)(Arguments...)>(entry)(arguments...);
}

// One line for each call since the last time, such as "SetItem PortNumber 502".
inline Lines TakeCalls(testbed::Recorder& dtm) {
  Lines lines;
  for (const testbed::Call& call : dtm.GetCalls()) {
    lines.push_back(call.method);
    for (const std::wstring& argument : call.arguments) {
      lines.back() += ' ' + com::Narrow(argument);
    }
  }
  dtm.ForgetCalls();
  return lines;
}

// A control with a DTM of its own.
struct TestView {
  explicit TestView(const wchar_t* layout = kControllerLayout,
                    const wchar_t* dataSet = kControllerData) {
    [[maybe_unused]] static const HRESULT registered = com::Check(CallLibrary("DllRegisterServer"));
    CLSID classId;
    com::Check(CLSIDFromProgID(L"StelmarGUI.ParameterView", &classId));
    control = com::CreateInstance<IDtmActiveXControl>(classId);
    dtm->layout = layout;
    dtm->dataSet = dataSet;
  }
  ~TestView() { Close(); }

  void Activate(SIZE size = {760, 620}) {
    host = std::make_unique<testbed::ControlHost>(control, L"Parameters", size);
  }

  bool Init(IUnknown* object, const wchar_t* functionCall = kFunctionCall) {
    VARIANT_BOOL result = 1;
    EXPECT_EQ(control->Init(_bstr_t(L"7"), _bstr_t(functionCall), reinterpret_cast<IDtm*>(object),
                            &result),
              S_OK);
    return result;
  }
  bool Init() { return Init(dtm->GetUnknown()); }

  void Open() {
    Activate();
    EXPECT_TRUE(Init());
    testbed::PumpPending();
    dtm->ForgetCalls();
  }

  bool PrepareToRelease() {
    VARIANT_BOOL result = VARIANT_FALSE;
    EXPECT_EQ(control->PrepareToRelease(&result), S_OK);
    return result;
  }

  void Close() {
    if (control) {
      EXPECT_TRUE(PrepareToRelease());
    }
    host.reset();
    control.Reset();
  }

  HRESULT Update(long type, const _variant_t& data) {
    return com::Query<IUpdateUI>(control)->OnUpdateUI(type, data);
  }

  HWND Find(const wchar_t* text) const { return testbed::FindByText(host->Handle(), text); }
  HWND FindKind(const wchar_t* className) const {
    const std::vector<HWND> found = testbed::FindControls(host->Handle(), className);
    return found.empty() ? nullptr : found.front();
  }

  std::wstring GetStatusText(int pane) const {
    wchar_t text[MAX_PATH] = {};
    SendMessageW(FindKind(STATUSCLASSNAMEW), SB_GETTEXTW, pane, reinterpret_cast<LPARAM>(text));
    return text;
  }

  com::Ptr<FakeDtm> dtm = com::Make<FakeDtm>();
  com::Ptr<IDtmActiveXControl> control;
  std::unique_ptr<testbed::ControlHost> host;
};
