// The modules of the process and where their files lie.
#pragma once

#include <windows.h>

#include "platform/com/Text.h"

namespace com {

// The DLL or program that this code is linked into.
HMODULE ThisModule();

// Keeps the module that holds the address loaded until the process ends.
void PinModule(const void* address);

// The absolute path of the module's file, and its folder with a final backslash. Empty on failure.
_bstr_t GetModulePath(HMODULE module);
_bstr_t GetModuleFolder(HMODULE module);

}  // namespace com
