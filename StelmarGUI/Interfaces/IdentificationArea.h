// The header with three lines of text between two bitmaps.
#pragma once

#include <windows.h>

#include "platform/com/Text.h"

class IIdentificationArea {
 public:
  virtual ~IIdentificationArea() = default;
  virtual void SetLine1Text(const _bstr_t& text) = 0;
  virtual void SetLine2Text(const _bstr_t& text) = 0;
  virtual void SetLine3Text(const _bstr_t& text) = 0;

  // The area keeps a copy of a bitmap that it is given. A resource is one of this library.
  virtual void SetLeftBitmap(HBITMAP bitmap) = 0;
  virtual void SetLeftBitmapResource(UINT resourceId) = 0;
  virtual void SetLeftBitmapFile(const _bstr_t& path) = 0;
  virtual void SetRightBitmap(HBITMAP bitmap) = 0;
  virtual void SetRightBitmapResource(UINT resourceId) = 0;
  virtual void SetRightBitmapFile(const _bstr_t& path) = 0;
};
