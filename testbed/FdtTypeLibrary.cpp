#include "testbed/FdtTypeLibrary.h"

#include <stdexcept>

#include "platform/com/Paths.h"
#include "platform/com/Ptr.h"
#include "platform/com/Scoped.h"
#include "platform/idl/Fdt.h"

namespace testbed {
namespace {

bool DescribesFdt(const com::Ptr<ITypeLib>& library) {
  com::Ptr<ITypeInfo> info;
  return library && SUCCEEDED(library->GetTypeInfoOfGuid(__uuidof(IDtm), info.Put()));
}

// Empty when the value is missing.
std::wstring ReadTypeLibraryEntry(const wchar_t* name) {
  const _bstr_t key = L"Interface\\" + com::GuidToText(__uuidof(IDtm)) + L"\\TypeLib";
  wchar_t value[64];
  DWORD size = sizeof value;
  const LSTATUS status =
      RegGetValueW(HKEY_CLASSES_ROOT, key, name, RRF_RT_REG_SZ, nullptr, value, &size);
  return status == ERROR_SUCCESS ? value : L"";
}

// A registration whose file is gone does not count.
bool IsRegistered() {
  GUID id;
  WORD major = 0;
  WORD minor = 0;
  com::Ptr<ITypeLib> library;
  return SUCCEEDED(IIDFromString(ReadTypeLibraryEntry(nullptr).c_str(), &id)) &&
         swscanf(ReadTypeLibraryEntry(L"Version").c_str(), L"%hx.%hx", &major, &minor) == 2 &&
         SUCCEEDED(LoadRegTypeLib(id, major, minor, LOCALE_NEUTRAL, library.Put()));
}

}  // namespace

void EnsureFdtTypeLibrary() {
  // Another program that starts at the same time must not see half a registration.
  const com::UniqueHandle mutex(CreateMutexW(nullptr, FALSE, L"Testbed.FdtTypeLibrary"));
  WaitForSingleObject(mutex.get(), INFINITE);
  const com::ScopeExit unlock([&] { ReleaseMutex(mutex.get()); });
  if (IsRegistered()) {
    return;
  }
  const _bstr_t program = com::GetModulePath(com::ThisModule());
  com::Ptr<ITypeLib> library;
  LoadTypeLibEx(program, REGKIND_NONE, library.Put());
  if (!DescribesFdt(library)) {
    throw std::runtime_error("The program does not embed the FDT type library as its first one");
  }
  if (FAILED(RegisterTypeLib(library, program, nullptr))) {
    throw std::runtime_error("The FDT type library could not be registered");
  }
}

}  // namespace testbed
