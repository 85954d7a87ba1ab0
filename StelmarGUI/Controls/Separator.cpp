#include "StelmarGUI/Controls/Separator.h"

#include "platform/ui/Gdi.h"
#include "platform/ui/WindowFunctions.h"

namespace {

constexpr int kMargin = 2;

void DrawLine(HDC context, int width, int y, int systemColor) {
  const ui::UniquePen pen(CreatePen(PS_SOLID, 1, GetSysColor(systemColor)));
  const ui::Selection selection(context, pen.get());
  MoveToEx(context, kMargin, y, nullptr);
  LineTo(context, width - kMargin, y);
}

}  // namespace

void CSeparator::Create(HWND parent, const RECT& bounds) {
  CreateHandle({.baseClass = WC_STATICW,
                .parent = parent,
                .bounds = bounds,
                .style = WS_CHILD | WS_VISIBLE});
}

ui::Result CSeparator::OnMessage(const ui::Message& message) {
  switch (message.id) {
    case WM_PAINT:
      Paint(ui::PaintDC(Handle()));
      return 0;
    case WM_PRINT:
    case WM_PRINTCLIENT:
      Paint(reinterpret_cast<HDC>(message.wParam));
      return 0;
    default:
      return {};
  }
}

void CSeparator::Paint(HDC context) const {
  const SIZE size = ui::GetClientSize(Handle());
  const RECT area = {0, 0, size.cx, size.cy};
  FillRect(context, &area, GetSysColorBrush(COLOR_BTNFACE));
  const int y = (size.cy - 1) / 2;
  DrawLine(context, size.cx, y, COLOR_BTNSHADOW);
  DrawLine(context, size.cx, y + 1, COLOR_BTNHIGHLIGHT);
}
