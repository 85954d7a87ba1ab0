// The libraries must not call COM under the loader lock. The test needs a process in which they are
// not loaded yet and leaves them shut down, so it is the only one of its program.
#include <vector>

#include "platform/com/Scoped.h"
#include "testbed/ControllerDtm.h"
#include "testbed/OpenView.h"
#include "tests/support/Libraries.h"
#include "tests/support/Testing.h"

namespace {

template <class T>
T* At(HMODULE module, DWORD offset) {
  return reinterpret_cast<T*>(reinterpret_cast<BYTE*>(module) + offset);
}

const IMAGE_OPTIONAL_HEADER& GetHeader(HMODULE module) {
  return At<IMAGE_NT_HEADERS>(module, At<IMAGE_DOS_HEADER>(module, 0)->e_lfanew)->OptionalHeader;
}

std::vector<HMODULE> comModules;
bool comWasEntered = false;

void ProtectComCode(DWORD protection) {
  for (const HMODULE module : comModules) {
    const IMAGE_OPTIONAL_HEADER& header = GetHeader(module);
    DWORD previous = 0;
    VirtualProtect(At<void>(module, header.BaseOfCode), header.SizeOfCode, protection, &previous);
  }
}

LONG CALLBACK LetComRun(EXCEPTION_POINTERS*) noexcept {
  ProtectComCode(PAGE_EXECUTE_READ);
  return std::exchange(comWasEntered, true) ? EXCEPTION_CONTINUE_SEARCH
                                            : EXCEPTION_CONTINUE_EXECUTION;
}

// COM's code cannot be executed meanwhile. That catches a call through an interface as well as one
// to an imported function.
bool EntersCom(auto&& work) {
  const com::Unique<void*, RemoveVectoredExceptionHandler> handler(
      AddVectoredExceptionHandler(TRUE, LetComRun));
  comWasEntered = false;
  ProtectComCode(PAGE_READONLY);
  work();
  ProtectComCode(PAGE_EXECUTE_READ);
  return comWasEntered;
}

// What the loader does when the process ends. The run time destroys its static objects in it.
void Detach(HMODULE module) {
  using EntryPoint = BOOL WINAPI(HMODULE, DWORD, void*);
  At<EntryPoint>(module, GetHeader(module).AddressOfEntryPoint)(module, DLL_PROCESS_DETACH,
                                                                nullptr);
}

// Brings the process-wide objects of all three libraries into being.
void UseTheLibraries() {
  const auto frame = com::Make<testbed::Frame>();
  testbed::ControllerDtm dtm(frame);
  dtm.InitNew();
  dtm.Config();
  com::Check(dtm.Get()->GetTypeInfo(0, 0, com::Ptr<ITypeInfo>().Put()));
  const testbed::OpenView view(frame, dtm.Get());
}

TEST(Loading, NoLibraryCallsComWhileItIsLoadedOrUnloaded) {
  for (const wchar_t* name : {L"combase.dll", L"ole32.dll", L"oleaut32.dll", L"msxml3.dll"}) {
    if (const HMODULE module = LoadLibraryW(name)) {
      comModules.push_back(module);
    }
  }
  ASSERT_TRUE(EntersCom([] { CoGetCurrentProcess(); }));

  const wchar_t* const libraries[] = {kDtmLibrary, kViewLibrary, L"PentrixSatellite_01.dll"};
  for (const wchar_t* name : libraries) {
    ASSERT_FALSE(GetModuleHandleW(name)) << name;
    EXPECT_FALSE(EntersCom([&] { LoadLibraryW(name); })) << name;
  }
  UseTheLibraries();
  for (const wchar_t* name : libraries) {
    ASSERT_EQ(CallEntryPoint(name, "DllCanUnloadNow"), S_OK) << name;
    EXPECT_FALSE(EntersCom([&] { Detach(GetModuleHandleW(name)); })) << name;
  }
}

}  // namespace
