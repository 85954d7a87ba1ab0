#include "platform/com/Paths.h"

// The linker puts this symbol at the start of every module.
extern "C" IMAGE_DOS_HEADER __ImageBase;

namespace com {

HMODULE ThisModule() { return reinterpret_cast<HMODULE>(&__ImageBase); }

void PinModule(const void* address) {
  HMODULE module = nullptr;
  GetModuleHandleExW(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_PIN,
                     static_cast<const wchar_t*>(address), &module);
}

_bstr_t GetModulePath(HMODULE module) {
  const auto fits = [](DWORD length) { return length > 0 && length < MAX_PATH; };
  wchar_t file[MAX_PATH];
  wchar_t absolute[MAX_PATH];
  if (fits(GetModuleFileNameW(module, file, MAX_PATH)) &&
      fits(GetFullPathNameW(file, MAX_PATH, absolute, nullptr))) {
    return absolute;
  }
  return L"";
}

_bstr_t GetModuleFolder(HMODULE module) {
  const _bstr_t path = GetModulePath(module);
  const TextView view = path;
  return ToText(view.substr(0, view.rfind(L'\\') + 1));
}

}  // namespace com
