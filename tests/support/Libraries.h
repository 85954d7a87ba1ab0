// The built COM libraries, which lie beside the test programs.
#pragma once

#include <windows.h>

#include "platform/com/Error.h"
#include "platform/com/Scoped.h"

inline constexpr wchar_t kDtmLibrary[] = L"VarnelPLC.dll";
inline constexpr wchar_t kViewLibrary[] = L"StelmarGUI.dll";

// The cast relies on the deduced types, so pass arguments of exactly the entry point's parameter
// types.
template <class... Arguments>
HRESULT CallEntryPoint(const wchar_t* library, const char* name, Arguments... arguments) {
  // Keeps the library loaded until the call has returned; it may be unloaded afterwards.
  const com::UniqueLibrary loaded(LoadLibraryW(library));
  void* entry = com::Require(reinterpret_cast<void*>(GetProcAddress(loaded.get(), name)));
  return reinterpret_cast<HRESULT(WINAPI*)(Arguments...)>(entry)(arguments...);
}
