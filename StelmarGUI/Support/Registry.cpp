#include "StelmarGUI/Support/Registry.h"

#include "platform/com/Scoped.h"

_bstr_t ReadRegistryString(HKEY root, const _bstr_t& keyPath, const _bstr_t& valueName) {
  com::UniqueKey key;
  if (RegOpenKeyExW(root, com::CStr(keyPath), 0, KEY_READ, com::Out(key)) != ERROR_SUCCESS) {
    return L"";
  }
  // A stored value need not have a terminator, so the last character stays out of its reach.
  wchar_t value[256] = {};
  DWORD size = sizeof(value) - sizeof(wchar_t);
  const LSTATUS status = RegQueryValueExW(key.get(), com::CStr(valueName), nullptr, nullptr,
                                          reinterpret_cast<BYTE*>(value), &size);
  return status == ERROR_SUCCESS ? value : L"";
}
