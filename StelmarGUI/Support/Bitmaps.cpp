#include "StelmarGUI/Support/Bitmaps.h"

#include <algorithm>
#include <cstdint>

#include "platform/com/Paths.h"

namespace {

ui::UniqueBitmap Load(HMODULE module, const wchar_t* name, SIZE size, UINT flags) {
  return ui::UniqueBitmap(
      static_cast<HBITMAP>(LoadImageW(module, name, IMAGE_BITMAP, size.cx, size.cy, flags)));
}

}  // namespace

ui::UniqueBitmap LoadBitmapResource(UINT resourceId, SIZE size, UINT flags) {
  return Load(com::ThisModule(), MAKEINTRESOURCEW(resourceId), size, flags);
}

ui::UniqueBitmap LoadBitmapFile(const _bstr_t& path, SIZE size, UINT flags) {
  return Load(nullptr, com::CStr(path), size, LR_LOADFROMFILE | flags);
}

// Never down to 0, which Windows takes for "the bitmap's own size".
SIZE FitToHeight(SIZE size, int height) {
  height = std::max(height, 1);
  if (size.cy <= height) {
    return size;
  }
  return {std::max(static_cast<LONG>(std::int64_t{size.cx} * height / size.cy), 1L), height};
}
