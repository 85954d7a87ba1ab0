#include "testbed/Screenshot.h"

#include <wincodec.h>

#include "platform/com/Ptr.h"
#include "platform/ui/Gdi.h"
#include "platform/ui/WindowFunctions.h"

namespace testbed {
namespace {

ui::UniqueBitmap Capture(HWND window) {
  const auto [width, height] = ui::GetClientSize(window);
  POINT origin = {};
  ClientToScreen(window, &origin);
  const ui::UniqueMemoryDC copy(CreateCompatibleDC(nullptr));
  const ui::ClientDC screen(nullptr);
  ui::UniqueBitmap bitmap(CreateCompatibleBitmap(screen, width, height));
  const ui::Selection selection(copy.get(), bitmap.get());
  const bool copied = BitBlt(copy.get(), 0, 0, width, height, screen, origin.x, origin.y, SRCCOPY);
  com::Check(copied ? S_OK : E_FAIL);
  return bitmap;
}

}  // namespace

void SaveScreenshot(HWND window, const wchar_t* path) {
  const auto factory = com::CreateInstance<IWICImagingFactory>(CLSID_WICImagingFactory);
  com::Ptr<IWICBitmap> picture;
  com::Check(factory->CreateBitmapFromHBITMAP(Capture(window).get(), nullptr, WICBitmapIgnoreAlpha,
                                              picture.Put()));
  com::Ptr<IWICStream> file;
  com::Check(factory->CreateStream(file.Put()));
  com::Check(file->InitializeFromFilename(path, GENERIC_WRITE));

  com::Ptr<IWICBitmapEncoder> encoder;
  com::Check(factory->CreateEncoder(GUID_ContainerFormatPng, nullptr, encoder.Put()));
  com::Check(encoder->Initialize(file, WICBitmapEncoderNoCache));
  com::Ptr<IWICBitmapFrameEncode> frame;
  com::Check(encoder->CreateNewFrame(frame.Put(), nullptr));
  com::Check(frame->Initialize(nullptr));
  com::Check(frame->WriteSource(picture, nullptr));
  com::Check(frame->Commit());
  com::Check(encoder->Commit());
}

}  // namespace testbed
