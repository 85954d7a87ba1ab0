/*
 * Keeps either a text with its font or a bitmap, and draws it at a position that the caller
 * chooses. Setting one kind releases the handle of the other, and both record the size that the
 * layout asks for and Paint uses. Paint goes by the handle that is set and draws nothing when
 * there is none.
 */
#include "StelmarGUI/Areas/Logo.h"

#include <utility>

#include "StelmarGUI/Support/Bitmaps.h"
#include "platform/ui/WindowFunctions.h"

namespace {

// Room for the overhang of the last letter.
constexpr int kTextPadding = 3;

// The colour of the top-left pixel is the transparent one.
void DrawTransparently(HDC context, HBITMAP bitmap, const RECT& bounds) {
  const ui::UniqueMemoryDC source(CreateCompatibleDC(context));
  const ui::Selection selection(source.get(), bitmap);
  const SIZE size = ui::GetBitmapSize(bitmap);
  SetStretchBltMode(context, HALFTONE);
  // Windows asks for the brush origin to be set after switching to HALFTONE, or the brush may be
  // misaligned.
  SetBrushOrgEx(context, 0, 0, nullptr);
  GdiTransparentBlt(context, bounds.left, bounds.top, ui::Width(bounds), ui::Height(bounds),
                    source.get(), 0, 0, size.cx, size.cy, GetPixel(source.get(), 0, 0));
}

}  // namespace

void CLogo::SetText(const _bstr_t& text, LOGFONTW font, COLORREF color, int height) {
  // A positive height is that of the whole character cell, so the line fits the given height. The
  // font is a copy; the caller's stays as it was.
  font.lfHeight = height;
  font_.reset(CreateFontIndirectW(&font));
  bitmap_.reset();
  text_ = text;
  textColor_ = color;
  // An empty text gets no padding either: its width of 0 tells the action area to reserve no room.
  size_ = {com::IsEmpty(text) ? 0 : ui::MeasureText(nullptr, text, font_.get()).cx + kTextPadding,
           height};
}

bool CLogo::SetBitmapFile(const _bstr_t& path, int maxHeight) {
  ui::UniqueBitmap bitmap = LoadBitmapFile(path, {}, LR_CREATEDIBSECTION);
  // The test runs on the local bitmap, before any member changes, so the old logo survives a
  // failure.
  const SIZE size = ui::GetBitmapSize(bitmap.get());
  if (size.cx == 0 || size.cy == 0) {
    return false;
  }
  bitmap_ = std::move(bitmap);
  font_.reset();
  size_ = FitToHeight(size, maxHeight);
  return true;
}

void CLogo::Paint(HDC context, POINT position) const {
  RECT bounds = ui::MakeRect(position.x, position.y, size_.cx, size_.cy);
  const int saved = SaveDC(context);
  if (bitmap_) {
    DrawTransparently(context, bitmap_.get(), bounds);
  } else if (font_) {
    SelectObject(context, font_.get());
    SetBkMode(context, TRANSPARENT);
    SetTextColor(context, textColor_);
    DrawTextW(context, com::CStr(text_), -1, &bounds, DT_SINGLELINE | DT_NOPREFIX);
  }
  // Takes the font out of the context again, so that font_ can be deleted later.
  RestoreDC(context, saved);
}
