// The white header of the control: three lines of text between two optional bitmaps.
#pragma once

#include "StelmarGUI/Interfaces/IdentificationArea.h"
#include "StelmarGUI/Interfaces/InternalUpdateUI.h"
#include "platform/ui/Dialog.h"
#include "platform/ui/Gdi.h"

class CIdentificationArea final : public ui::Dialog,
                                  public IInternalUpdateUI,
                                  public IIdentificationArea {
 public:
  ~CIdentificationArea() override { DestroyHandle(); }

  void Create(HWND parent);
  // The height that the dialog template gave the window.
  int GetHeight() const { return height_; }

  void OnUpdateUI(UpdateType, const _bstr_t&) override {}

  void SetLine1Text(const _bstr_t& text) override { SetLine(0, text); }
  void SetLine2Text(const _bstr_t& text) override { SetLine(1, text); }
  void SetLine3Text(const _bstr_t& text) override { SetLine(2, text); }

  // A bitmap that is missing or cannot be loaded changes nothing.
  void SetLeftBitmap(HBITMAP bitmap) override { SetPicture(left_, bitmap); }
  void SetLeftBitmapResource(UINT resourceId) override;
  void SetLeftBitmapFile(const _bstr_t& path) override;
  void SetRightBitmap(HBITMAP bitmap) override { SetPicture(right_, bitmap); }
  void SetRightBitmapResource(UINT resourceId) override;
  void SetRightBitmapFile(const _bstr_t& path) override;

 private:
  // The window is a child of the area's and goes with it.
  struct Picture {
    HWND window = nullptr;
    ui::UniqueBitmap bitmap;
  };

  ui::Result OnMessage(const ui::Message& message) override;
  void OnInitDialog();
  void SetLine(int index, const _bstr_t& text);
  void SetPicture(Picture& picture, HBITMAP original);
  void Arrange();

  Picture left_;
  Picture right_;
  int height_ = 0;
};
