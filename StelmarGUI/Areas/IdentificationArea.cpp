/*
 * Shows lines of text from the dialog template between two picture windows that are created when
 * the dialog starts. All ways of setting a picture lead to SetPicture, which scales a copy to the
 * height recorded at that start, hands it to the window and lays out the area again. The window
 * therefore has to exist before pictures or texts are set. Resizing runs the same layout, which
 * gives the lines whatever width the pictures leave.
 */
#include "StelmarGUI/Areas/IdentificationArea.h"

#include <algorithm>
#include <utility>

#include "StelmarGUI/Areas/ResourceIds.h"
#include "StelmarGUI/Support/Bitmaps.h"
#include "platform/com/Paths.h"
#include "platform/ui/WindowFunctions.h"

namespace {

constexpr int kLineIds[] = {IDC_IDENTIFICATION_LINE1, IDC_IDENTIFICATION_LINE2,
                            IDC_IDENTIFICATION_LINE3};
constexpr int kMargin = 10;
constexpr int kLineGap = 4;
constexpr COLORREF kBackground = RGB(255, 255, 255);

// A stock object needs no deletion, so it can be returned for WM_CTLCOLORSTATIC without anyone
// owning it.
HBRUSH GetBackgroundBrush() { return static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)); }

bool IsLine(HWND window) { return std::ranges::count(kLineIds, GetDlgCtrlID(window)) > 0; }

}  // namespace

void CIdentificationArea::Create(HWND parent) {
  CreateFromTemplate(IDD_IDENTIFICATION_AREA, parent);
}

void CIdentificationArea::SetLeftBitmapResource(UINT resourceId) {
  // The loaded bitmap lives only until the end of this statement, which suffices because
  // SetPicture keeps a copy of its own.
  SetLeftBitmap(LoadBitmapResource(resourceId).get());
}

void CIdentificationArea::SetLeftBitmapFile(const _bstr_t& path) {
  SetLeftBitmap(LoadBitmapFile(path).get());
}

void CIdentificationArea::SetRightBitmapResource(UINT resourceId) {
  SetRightBitmap(LoadBitmapResource(resourceId).get());
}

void CIdentificationArea::SetRightBitmapFile(const _bstr_t& path) {
  SetRightBitmap(LoadBitmapFile(path).get());
}

ui::Result CIdentificationArea::OnMessage(const ui::Message& message) {
  const auto context = reinterpret_cast<HDC>(message.wParam);
  switch (message.id) {
    case WM_INITDIALOG:
      OnInitDialog();
      return TRUE;
    case WM_SIZE:
      Arrange();
      return 0;
    case WM_ERASEBKGND: {
      RECT client = {};
      GetClientRect(Handle(), &client);
      FillRect(context, &client, GetBackgroundBrush());
      return TRUE;
    }
    case WM_CTLCOLORSTATIC:
      // The picture windows were created without a control id, so they do not count as lines and
      // get no brush here.
      if (!IsLine(reinterpret_cast<HWND>(message.lParam))) {
        return {};
      }
      SetBkColor(context, kBackground);
      return reinterpret_cast<LRESULT>(GetBackgroundBrush());
    case WM_DESTROY:
      // Only the handles become invalid; the bitmaps stay owned by the pictures until they are
      // replaced or the object goes.
      left_.window = right_.window = nullptr;
      return {};
    default:
      return {};
  }
}

void CIdentificationArea::OnInitDialog() {
  for (Picture* picture : {&left_, &right_}) {
    // The size stays zero until a bitmap is set, so a missing picture takes no width from the
    // lines.
    picture->window =
        CreateWindowExW(0, WC_STATICW, nullptr, WS_CHILD | WS_VISIBLE | SS_NOTIFY | SS_BITMAP, 0, 0,
                        0, 0, Handle(), nullptr, com::ThisModule(), nullptr);
  }
  height_ = ui::Height(ui::GetBounds(Handle()));
  Arrange();
}

// The index has to lie between 0 and 2, as it goes straight into kLineIds.
void CIdentificationArea::SetLine(int index, const _bstr_t& text) {
  ui::SetText(GetDlgItem(Handle(), kLineIds[index]), text);
}

// The caller keeps the original. With an area 70 high, the copy is fitted to a height of 70 - 20 =
// 50.
void CIdentificationArea::SetPicture(Picture& picture, HBITMAP original) {
  if (!original) {
    return;
  }
  const SIZE size = FitToHeight(ui::GetBitmapSize(original), height_ - 2 * kMargin);
  ui::UniqueBitmap copy(
      static_cast<HBITMAP>(CopyImage(original, IMAGE_BITMAP, size.cx, size.cy, 0)));
  // The window takes the size of its bitmap.
  SendMessageW(picture.window, STM_SETIMAGE, IMAGE_BITMAP, reinterpret_cast<LPARAM>(copy.get()));
  // The old bitmap is released only now, when the window already refers to the new one.
  picture.bitmap = std::move(copy);
  Arrange();
}

void CIdentificationArea::Arrange() {
  const int width = ui::GetClientSize(Handle()).cx;
  const int leftWidth = ui::Width(ui::GetBounds(left_.window));
  const int rightWidth = ui::Width(ui::GetBounds(right_.window));
  ui::MoveTo(left_.window, kMargin, kMargin);
  ui::MoveTo(right_.window, width - rightWidth - kMargin, kMargin);

  // The four margins are the outer and inner ones of both pictures. With a width of 600 and
  // pictures 80 and 50 wide, the lines run from 100 to 530 and the right picture starts at 540.
  const int lineWidth = width - leftWidth - rightWidth - 4 * kMargin;
  // The first line's height counts for all three: at 16, they start at 10, 30 and 50.
  const int lineHeight = ui::Height(ui::GetBounds(GetDlgItem(Handle(), kLineIds[0])));
  int y = kMargin;
  for (const int id : kLineIds) {
    ui::SetBounds(GetDlgItem(Handle(), id),
                  ui::MakeRect(leftWidth + 2 * kMargin, y, lineWidth, lineHeight));
    y += lineHeight + kLineGap;
  }
  ui::Repaint(Handle());
}
