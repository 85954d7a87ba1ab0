// Reads what a library's registration left under HKEY_CLASSES_ROOT, and removes a part of it.
#pragma once

#include <windows.h>

#include <optional>
#include <string>

#include "platform/com/Scoped.h"

// Nothing for a key that does not exist, an empty text for a value that does not. A null or empty
// name reads the key's default value.
inline std::optional<std::wstring> ReadRegisteredValue(const std::wstring& key,
                                                       const wchar_t* name) {
  com::UniqueKey opened;
  if (RegOpenKeyExW(HKEY_CLASSES_ROOT, key.c_str(), 0, KEY_READ, com::Out(opened))) {
    return std::nullopt;
  }
  wchar_t text[2 * MAX_PATH] = L"";
  DWORD size = sizeof text;
  RegGetValueW(opened.get(), nullptr, name, RRF_RT_REG_SZ, nullptr, text, &size);
  return text;
}

// Asks the system to remove a type library as the libraries register theirs: version 1.0, in no
// particular language, for 32-bit Windows.
inline HRESULT UnregisterTypeLibrary(const std::wstring& id) {
  GUID library{};
  const HRESULT read = IIDFromString(id.c_str(), &library);
  return FAILED(read) ? read : UnRegisterTypeLib(library, 1, 0, LOCALE_NEUTRAL, SYS_WIN32);
}
