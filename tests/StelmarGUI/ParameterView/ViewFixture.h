// Drives the built and registered StelmarGUI.dll through COM, as a frame does.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/idl/Fdt.h"
#include "platform/ui/WindowFunctions.h"
#include "testbed/ControlHost.h"
#include "testbed/FakeDtm.h"
#include "testbed/Layouts.h"
#include "testbed/UserInput.h"
#include "tests/support/Libraries.h"
#include "tests/support/Testing.h"

using Lines = std::vector<std::string>;

inline constexpr wchar_t kFunctionCall[] = L"<FDT xmlns='x-schema:DTMFunctionCallSchema.xml'/>";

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
  explicit TestView(const wchar_t* layout = testbed::kControllerLayout,
                    const wchar_t* dataSet = testbed::kControllerData) {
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
    return testbed::GetStatusText(host->Handle(), pane);
  }

  com::Ptr<testbed::FakeDtm> dtm = com::Make<testbed::FakeDtm>();
  com::Ptr<IDtmActiveXControl> control;
  std::unique_ptr<testbed::ControlHost> host;
};
