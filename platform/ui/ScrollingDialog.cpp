#include "platform/ui/ScrollingDialog.h"

#include <algorithm>
#include <utility>

#include "platform/ui/WindowFunctions.h"

namespace ui {
namespace {

constexpr int kLine = 16;
constexpr int kWheelStep = 3 * kLine;

SCROLLINFO ReadBar(HWND window, int bar) {
  SCROLLINFO info = {sizeof info, SIF_ALL, 0, 0, 0, 0, 0};
  GetScrollInfo(window, bar, &info);
  return info;
}

void SetRange(HWND window, int bar, LONG content, LONG page) {
  const SCROLLINFO info = {sizeof info,
                           SIF_RANGE | SIF_PAGE,
                           0,
                           std::max(content - 1, 0L),
                           static_cast<UINT>(page),
                           0,
                           0};
  SetScrollInfo(window, bar, &info, TRUE);
}

// The client size as it would be without scroll bars.
SIZE GetRoom(HWND window) {
  SIZE room = GetClientSize(window);
  room.cx += HasStyle(window, WS_VSCROLL) ? GetSystemMetrics(SM_CXVSCROLL) : 0;
  room.cy += HasStyle(window, WS_HSCROLL) ? GetSystemMetrics(SM_CYHSCROLL) : 0;
  return room;
}

// ScrollWindowEx leaves the children of a hidden window where they are.
void MoveChildren(HWND window, POINT distance) {
  for (HWND child = GetWindow(window, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
    const RECT bounds = GetBounds(child);
    SetWindowPos(child, nullptr, bounds.left + distance.x, bounds.top + distance.y, 0, 0,
                 SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOREDRAW);
  }
}

}  // namespace

void ScrollingDialog::SetContentSize(SIZE size) {
  content_ = size;
  if (Handle()) {
    ScrollTo(SB_HORZ, 0);
    ScrollTo(SB_VERT, 0);
    UpdateBars();
    InvalidateRect(Handle(), nullptr, TRUE);
  }
}

Result ScrollingDialog::OnMessage(const Message& message) {
  switch (message.id) {
    case WM_SIZE:
      UpdateBars();
      return 0;
    case WM_HSCROLL:
    case WM_VSCROLL:
      OnScroll(message.id == WM_HSCROLL ? SB_HORZ : SB_VERT, LOWORD(message.wParam));
      return 0;
    case WM_MOUSEWHEEL:
      OnWheel(GET_WHEEL_DELTA_WPARAM(message.wParam));
      return 0;
    default:
      return {};
  }
}

void ScrollingDialog::UpdateBars() {
  // A bar that comes or goes sends WM_SIZE.
  if (std::exchange(updatingBars_, true)) {
    return;
  }
  // Each bar takes room from the other direction, and so may call for the other bar.
  const SIZE room = GetRoom(Handle());
  SIZE page = room;
  for (int pass = 0; pass < 2; ++pass) {
    page.cx = room.cx - (content_.cy > page.cy ? GetSystemMetrics(SM_CXVSCROLL) : 0);
    page.cy = room.cy - (content_.cx > page.cx ? GetSystemMetrics(SM_CYHSCROLL) : 0);
  }
  SetRange(Handle(), SB_HORZ, content_.cx, std::max(page.cx, 1L));
  SetRange(Handle(), SB_VERT, content_.cy, std::max(page.cy, 1L));
  ScrollTo(SB_HORZ, offset_.x);
  ScrollTo(SB_VERT, offset_.y);
  updatingBars_ = false;
}

void ScrollingDialog::OnScroll(int bar, int request) {
  const SCROLLINFO info = ReadBar(Handle(), bar);
  const int page = static_cast<int>(info.nPage);
  switch (request) {
    case SB_LINEUP:
      return ScrollTo(bar, info.nPos - kLine);
    case SB_LINEDOWN:
      return ScrollTo(bar, info.nPos + kLine);
    case SB_PAGEUP:
      return ScrollTo(bar, info.nPos - page);
    case SB_PAGEDOWN:
      return ScrollTo(bar, info.nPos + page);
    case SB_THUMBTRACK:
    case SB_THUMBPOSITION:
      return ScrollTo(bar, info.nTrackPos);
    case SB_TOP:
      return ScrollTo(bar, 0);
    case SB_BOTTOM:
      return ScrollTo(bar, info.nMax);
  }
}

void ScrollingDialog::OnWheel(int delta) {
  const int bar = HasStyle(Handle(), WS_VSCROLL) ? SB_VERT : SB_HORZ;
  ScrollTo(bar, ReadBar(Handle(), bar).nPos - MulDiv(delta, kWheelStep, WHEEL_DELTA));
}

void ScrollingDialog::ScrollTo(int bar, int position) {
  const SCROLLINFO info = ReadBar(Handle(), bar);
  const int last = std::max(info.nMax - static_cast<int>(info.nPage) + 1, 0);
  position = std::clamp(position, 0, last);
  const int distance = std::exchange(bar == SB_HORZ ? offset_.x : offset_.y, position) - position;
  if (distance != 0) {
    SetScrollPos(Handle(), bar, position, TRUE);
    MoveChildren(Handle(), bar == SB_HORZ ? POINT{distance, 0} : POINT{0, distance});
    Repaint(Handle());
  }
}

}  // namespace ui
