// Pictures of windows.
#pragma once

#include <windows.h>

namespace testbed {

// Writes what the screen shows of the window's client area as a PNG file. Raises a COM
// error on failure.
void SaveScreenshot(HWND window, const wchar_t* path);

}  // namespace testbed
