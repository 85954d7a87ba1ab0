#include "testbed/FdtTypeLibrary.h"

#include <stdexcept>

#include "platform/com/Paths.h"
#include "platform/com/Ptr.h"
#include "platform/com/Scoped.h"
#include "platform/idl/Fdt.h"
#include "platform/idl/Satellite.h"

namespace testbed {
namespace {

bool DescribesFdt(const com::Ptr<ITypeLib>& library) {
  com::Ptr<ITypeInfo> info;
  return library && SUCCEEDED(library->GetTypeInfoOfGuid(__uuidof(IDtm), info.Put()));
}

// Empty when the value is missing.
std::wstring ReadTypeLibraryEntry(REFIID described, const wchar_t* name) {
  const _bstr_t key = L"Interface\\" + com::GuidToText(described) + L"\\TypeLib";
  wchar_t value[64];
  DWORD size = sizeof value;
  const LSTATUS status =
      RegGetValueW(HKEY_CLASSES_ROOT, key, name, RRF_RT_REG_SZ, nullptr, value, &size);
  return status == ERROR_SUCCESS ? value : L"";
}

// Answers false without a registration, or when its file is gone. The library stays loaded: every
// new proxy and stub loads it, and Wine crashes when one thread does so just as another drops the
// last reference.
template <class Interface>
bool KeepLibraryOf() {
  static com::NeverDestroyed<com::Ptr<ITypeLib>> kept;
  if (*kept) {
    return true;
  }
  GUID id;
  WORD major = 0;
  WORD minor = 0;
  return SUCCEEDED(
             IIDFromString(ReadTypeLibraryEntry(__uuidof(Interface), nullptr).c_str(), &id)) &&
         swscanf(ReadTypeLibraryEntry(__uuidof(Interface), L"Version").c_str(), L"%hx.%hx", &major,
                 &minor) == 2 &&
         SUCCEEDED(LoadRegTypeLib(id, major, minor, LOCALE_NEUTRAL, kept->Put()));
}

}  // namespace

void EnsureFdtTypeLibrary() {
  // Another program that starts at the same time must not see half a registration.
  const com::UniqueHandle mutex(CreateMutexW(nullptr, FALSE, L"Testbed.FdtTypeLibrary"));
  WaitForSingleObject(mutex.get(), INFINITE);
  const com::ScopeExit unlock([&] { ReleaseMutex(mutex.get()); });
  KeepLibraryOf<IUpdateUI>();
  if (KeepLibraryOf<IDtm>()) {
    return;
  }
  const _bstr_t program = com::GetModulePath(com::ThisModule());
  com::Ptr<ITypeLib> library;
  LoadTypeLibEx(program, REGKIND_NONE, library.Put());
  if (!DescribesFdt(library)) {
    throw std::runtime_error("The program does not embed the FDT type library as its first one");
  }
  if (FAILED(RegisterTypeLib(library, program, nullptr)) || !KeepLibraryOf<IDtm>()) {
    throw std::runtime_error("The FDT type library could not be registered");
  }
}

}  // namespace testbed
