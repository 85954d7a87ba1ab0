/*
 * Wraps single Win32 calls so that callers deal in rectangles, sizes and strings. Nothing is kept
 * between calls and no failure is raised: a failed query yields zeros, false or empty text.
 */
#include "platform/ui/WindowFunctions.h"

#include <string>

namespace ui {

RECT GetBounds(HWND window) {
  RECT bounds = {};
  if (GetWindowRect(window, &bounds)) {
    // Both corners are mapped as two points. A child at screen (130, 90) in a parent whose client
    // area starts at (100, 50) gets left 30 and top 40.
    MapWindowPoints(HWND_DESKTOP, GetAncestor(window, GA_PARENT), reinterpret_cast<POINT*>(&bounds),
                    2);
  }
  return bounds;
}

SIZE GetClientSize(HWND window) {
  RECT client = {};
  GetClientRect(window, &client);
  return {client.right, client.bottom};
}

void SetBounds(HWND window, const RECT& bounds) {
  MoveWindow(window, bounds.left, bounds.top, Width(bounds), Height(bounds), TRUE);
}

void MoveTo(HWND window, int x, int y) {
  SetWindowPos(window, nullptr, x, y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

_bstr_t GetText(HWND window) {
  // The buffer has room for the terminator, which the count returned by GetWindowTextW leaves out,
  // so the resize drops it.
  std::wstring text(GetWindowTextLengthW(window) + 1, L'\0');
  text.resize(GetWindowTextW(window, text.data(), static_cast<int>(text.size())));
  return com::ToText(text);
}

bool SetText(HWND window, const _bstr_t& text) { return SetWindowTextW(window, com::CStr(text)); }

void SetFont(HWND window, HFONT font) {
  SendMessageW(window, WM_SETFONT, reinterpret_cast<WPARAM>(font), TRUE);
}

void Show(HWND window, bool visible) { ShowWindow(window, visible ? SW_SHOWNA : SW_HIDE); }

void Repaint(HWND window) {
  if (window) {  // Null would mean the whole screen.
    RedrawWindow(window, nullptr, nullptr,
                 RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN);
  }
}

// One matching bit is enough, so a mask of several bits does not demand them all.
bool HasStyle(HWND window, DWORD style) { return GetWindowLongW(window, GWL_STYLE) & style; }

void AddStyle(HWND window, DWORD style) {
  SetWindowLongW(window, GWL_STYLE, GetWindowLongW(window, GWL_STYLE) | style);
}

void AddExtendedStyle(HWND window, DWORD style) {
  SetWindowLongW(window, GWL_EXSTYLE, GetWindowLongW(window, GWL_EXSTYLE) | style);
}

bool Contains(HWND window, HWND candidate) {
  // IsChild is false for the window itself, and the null check keeps two null handles from
  // matching.
  return window && (window == candidate || IsChild(window, candidate));
}

}  // namespace ui
