#include "platform/ui/Splitter.h"

#include <windowsx.h>

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/ui/WindowFunctions.h"

namespace ui {

void Splitter::SetPane(Pane pane, HWND window) {
  (pane == Pane::Left ? left_ : right_) = window;
  UpdateLayout();
}

void Splitter::SetRightPaneAlone(bool alone) {
  rightPaneAlone_ = alone;
  UpdateLayout();
}

void Splitter::SetBarPosition(int position) {
  const int range = GetBarRange();
  proportion_ = position == kMiddle || range == 0
                    ? 0.5
                    : static_cast<double>(std::clamp(position, 0, range)) / range;
  UpdateLayout();
}

Result Splitter::OnMessage(const Message& message) {
  switch (message.id) {
    case WM_SIZE:
      UpdateLayout();
      return 0;
    case WM_SETCURSOR:
      return OnSetCursor();
    case WM_SETFOCUS:
      OnSetFocus();
      return 0;
    case WM_LBUTTONDOWN:
      BeginDrag(GET_X_LPARAM(message.lParam));
      return 0;
    case WM_MOUSEMOVE:
      ContinueDrag(GET_X_LPARAM(message.lParam));
      return 0;
    case WM_LBUTTONUP:
    case WM_CAPTURECHANGED:
      EndDrag(message.id == WM_LBUTTONUP);
      return 0;
    default:
      return {};
  }
}

int Splitter::GetBarRange() const {
  return std::max<int>(GetClientSize(Handle()).cx - kBarWidth, 0);
}

int Splitter::GetBarPosition() const { return std::lround(proportion_ * GetBarRange()); }

bool Splitter::IsOnBar(int x) const {
  const int position = GetBarPosition();
  return !rightPaneAlone_ && x >= position && x < position + kBarWidth;
}

void Splitter::UpdateLayout() {
  const SIZE size = GetClientSize(Handle());
  const LONG bar = GetBarPosition();
  SetBounds(left_, {0, 0, bar, size.cy});
  SetBounds(right_,
            {rightPaneAlone_ ? 0 : std::min(bar + kBarWidth, size.cx), 0, size.cx, size.cy});
}

Result Splitter::OnSetCursor() {
  POINT mouse = {};
  GetCursorPos(&mouse);
  ScreenToClient(Handle(), &mouse);
  if (!IsOnBar(mouse.x)) {
    return {};
  }
  SetCursor(LoadCursorW(nullptr, IDC_SIZEWE));
  return TRUE;
}

void Splitter::OnSetFocus() {
  // The focus also comes here from a pane that has just been hidden.
  const HWND pane = rightPaneAlone_ ? right_ : GetPane(defaultPane_);
  if (IsWindowVisible(pane)) {
    SetFocus(pane);
  }
}

void Splitter::BeginDrag(int x) {
  if (!drag_ && IsOnBar(x)) {
    SetCapture(Handle());
    drag_ = {x - GetBarPosition(), GetBarPosition()};
    InvertGhostBar();
  }
}

void Splitter::ContinueDrag(int x) {
  if (drag_) {
    InvertGhostBar();
    drag_->position = std::clamp(x - drag_->grip, 0, GetBarRange());
    InvertGhostBar();
  }
}

void Splitter::EndDrag(bool accept) {
  if (!drag_) {
    return;
  }
  InvertGhostBar();
  const int position = std::exchange(drag_, std::nullopt)->position;
  if (accept) {
    ReleaseCapture();
    SetBarPosition(position);
  }
}

// This device context reaches over the panes, unlike the window's ordinary one.
void Splitter::InvertGhostBar() const {
  const HDC context = GetDCEx(Handle(), nullptr, DCX_CACHE | DCX_CLIPSIBLINGS);
  PatBlt(context, drag_->position, 0, kBarWidth, GetClientSize(Handle()).cy, DSTINVERT);
  ReleaseDC(Handle(), context);
}

}  // namespace ui
