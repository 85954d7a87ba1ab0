// The icons of FendralResources.dll, shared by all parameter views of the process, whatever their
// threads.
#pragma once

#include <windows.h>

#include "StelmarGUI/Interfaces/Icon.h"

// Counted: the first use loads the icons, the end of the last one frees them.
void LoadIcons();
void ReleaseIcons() noexcept;

// The icon stays the store's, and lasts as long as the caller's use. Null when it or the library is
// missing.
HICON GetIcon(Icon icon) noexcept;

// Loads the library for its resources only, preferring the one beside this module. Answers whether
// it did so now.
bool LoadIconLibrary();
