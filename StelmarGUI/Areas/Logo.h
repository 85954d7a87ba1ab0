// The logo at the left end of the action area: nothing, a text or a bitmap.
#pragma once

#include "platform/com/Text.h"
#include "platform/ui/Gdi.h"

class CLogo {
 public:
  // The text is drawn at the given height, whatever the font says.
  void SetText(const _bstr_t& text, LOGFONTW font, COLORREF color, int height);
  // Answers false, and changes nothing, when the file is no bitmap.
  bool SetBitmapFile(const _bstr_t& path, int maxHeight);

  int GetWidth() const { return size_.cx; }
  void Paint(HDC context, POINT position) const;

 private:
  // At most one of the font and the bitmap is set.
  _bstr_t text_;
  ui::UniqueFont font_;
  COLORREF textColor_ = 0;
  ui::UniqueBitmap bitmap_;
  SIZE size_ = {};
};
