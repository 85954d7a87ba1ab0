// Everyday operations on any window. All of them accept a null or destroyed window.
#pragma once

#include <windows.h>

#include "platform/com/Text.h"

namespace ui {

constexpr RECT MakeRect(LONG x, LONG y, LONG width, LONG height) {
  return {x, y, x + width, y + height};
}
constexpr LONG Width(const RECT& rect) { return rect.right - rect.left; }
constexpr LONG Height(const RECT& rect) { return rect.bottom - rect.top; }

// The window's rectangle in the client coordinates of its parent.
RECT GetBounds(HWND window);
SIZE GetClientSize(HWND window);

// Both repaint; MoveTo keeps the size.
void SetBounds(HWND window, const RECT& bounds);
void MoveTo(HWND window, int x, int y);

_bstr_t GetText(HWND window);
bool SetText(HWND window, const _bstr_t& text);

// The window does not own the font.
void SetFont(HWND window, HFONT font);
void Show(HWND window, bool visible);

// Marks the window and everything inside it for painting.
void Repaint(HWND window);

bool HasStyle(HWND window, DWORD style);
void AddStyle(HWND window, DWORD style);
void AddExtendedStyle(HWND window, DWORD style);

// Whether the candidate is the window itself or lies inside it.
bool Contains(HWND window, HWND candidate);

}  // namespace ui
