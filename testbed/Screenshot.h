// Pictures of windows.
#pragma once

#include <windows.h>

#include <optional>
#include <vector>

#include "platform/ui/Gdi.h"

namespace testbed {

// What the screen shows of a window's client area. Raises a COM error on failure.
class Screenshot {
 public:
  explicit Screenshot(HWND window);

  // As a PNG file. Raises a COM error on failure.
  void Save(const wchar_t* path) const;

  // The top left corner of a square of black pixels with sides of that length, in the window's
  // client coordinates. Where a window paints nothing, it shows black in a window that has never
  // been painted.
  std::optional<POINT> FindBlackSquare(int side) const;

 private:
  SIZE size_;
  ui::UniqueBitmap bitmap_;
  // Row by row from the top, as 0x00RRGGBB.
  std::vector<DWORD> pixels_;
};

}  // namespace testbed
