// Owners for drawing objects and device contexts.
#pragma once

#include <windows.h>

#include <commctrl.h>

#include "platform/com/Scoped.h"
#include "platform/com/Text.h"

namespace ui {

using UniqueBitmap = com::Unique<HBITMAP, DeleteObject>;
using UniqueFont = com::Unique<HFONT, DeleteObject>;
using UniquePen = com::Unique<HPEN, DeleteObject>;
using UniqueImageList = com::Unique<HIMAGELIST, ImageList_Destroy>;
using UniqueMemoryDC = com::Unique<HDC, DeleteDC>;

// The device context of a window's client area.
class ClientDC {
 public:
  explicit ClientDC(HWND window) : window_(window), context_(GetDC(window)) {}
  ClientDC(const ClientDC&) = delete;
  ~ClientDC() { ReleaseDC(window_, context_); }
  operator HDC() const { return context_; }

 private:
  const HWND window_;
  const HDC context_;
};

// The device context of one WM_PAINT.
class PaintDC {
 public:
  explicit PaintDC(HWND window) : window_(window) { BeginPaint(window, &paint_); }
  PaintDC(const PaintDC&) = delete;
  ~PaintDC() { EndPaint(window_, &paint_); }
  operator HDC() const { return paint_.hdc; }

 private:
  const HWND window_;
  PAINTSTRUCT paint_ = {};
};

// Keeps an object selected into a device context. A null object selects nothing.
class Selection {
 public:
  Selection(HDC context, HGDIOBJ object)
      : context_(context), previous_(object ? SelectObject(context, object) : nullptr) {}
  Selection(const Selection&) = delete;
  ~Selection() {
    if (previous_) {
      SelectObject(context_, previous_);
    }
  }

 private:
  const HDC context_;
  const HGDIOBJ previous_;
};

// The stock font for controls, which nobody owns.
HFONT GetGuiFont();

// The extent of one line of text in the window; without a font, in that of a new device context.
SIZE MeasureText(HWND window, com::TextView text, HFONT font = nullptr);

// 0 by 0 for no bitmap.
SIZE GetBitmapSize(HBITMAP bitmap);

}  // namespace ui
