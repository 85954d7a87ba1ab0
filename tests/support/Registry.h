// Reads what a library's registration left under HKEY_CLASSES_ROOT.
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
