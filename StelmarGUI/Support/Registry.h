// Reads from the registry.
#pragma once

#include <windows.h>

#include "platform/com/Text.h"

// Empty when the key or the value is missing, or the value takes more than 510 bytes.
_bstr_t ReadRegistryString(HKEY root, const _bstr_t& keyPath, const _bstr_t& valueName);
