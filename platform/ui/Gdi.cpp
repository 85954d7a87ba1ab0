#include "platform/ui/Gdi.h"

namespace ui {

HFONT GetGuiFont() { return static_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT)); }

SIZE MeasureText(HWND window, com::TextView text, HFONT font) {
  const ClientDC context(window);
  const Selection selection(context, font);
  SIZE extent = {};
  GetTextExtentPoint32W(context, text.data(), static_cast<int>(text.size()), &extent);
  return extent;
}

SIZE GetBitmapSize(HBITMAP bitmap) {
  BITMAP description = {};
  GetObjectW(bitmap, sizeof description, &description);
  return {description.bmWidth, description.bmHeight};
}

}  // namespace ui
