#include "testbed/Screenshot.h"

#include <wincodec.h>

#include "platform/com/Ptr.h"
#include "platform/ui/WindowFunctions.h"

namespace testbed {
namespace {

ui::UniqueBitmap Capture(HWND window, SIZE size) {
  POINT origin = {};
  ClientToScreen(window, &origin);
  const ui::UniqueMemoryDC copy(CreateCompatibleDC(nullptr));
  const ui::ClientDC screen(nullptr);
  ui::UniqueBitmap bitmap(CreateCompatibleBitmap(screen, size.cx, size.cy));
  const ui::Selection selection(copy.get(), bitmap.get());
  const bool copied =
      BitBlt(copy.get(), 0, 0, size.cx, size.cy, screen, origin.x, origin.y, SRCCOPY);
  com::Check(copied ? S_OK : E_FAIL);
  return bitmap;
}

std::vector<DWORD> ReadPixels(HBITMAP bitmap, SIZE size) {
  BITMAPINFO format = {};
  BITMAPINFOHEADER& header = format.bmiHeader;
  header.biSize = sizeof header;
  header.biWidth = size.cx;
  header.biHeight = -size.cy;  // from the top
  header.biPlanes = 1;
  header.biBitCount = 32;
  header.biCompression = BI_RGB;
  std::vector<DWORD> pixels(static_cast<std::size_t>(size.cx) * size.cy);
  const ui::ClientDC screen(nullptr);
  const int rows = GetDIBits(screen, bitmap, 0, size.cy, pixels.data(), &format, DIB_RGB_COLORS);
  com::Check(rows == size.cy ? S_OK : E_FAIL);
  for (DWORD& pixel : pixels) {
    pixel &= 0xFFFFFF;
  }
  return pixels;
}

}  // namespace

Screenshot::Screenshot(HWND window)
    : size_(ui::GetClientSize(window)),
      bitmap_(Capture(window, size_)),
      pixels_(ReadPixels(bitmap_.get(), size_)) {}

void Screenshot::Save(const wchar_t* path) const {
  const auto factory = com::CreateInstance<IWICImagingFactory>(CLSID_WICImagingFactory);
  com::Ptr<IWICBitmap> picture;
  com::Check(factory->CreateBitmapFromHBITMAP(bitmap_.get(), nullptr, WICBitmapIgnoreAlpha,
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

// For each pixel, the black ones that end with it in its row; a square ends where that many rows
// in a column have at least the side.
std::optional<POINT> Screenshot::FindBlackSquare(int side) const {
  std::vector<int> run(size_.cx);
  std::vector<int> rows(size_.cx);
  for (int y = 0; y < size_.cy; ++y) {
    for (int x = 0; x < size_.cx; ++x) {
      const bool black = pixels_[static_cast<std::size_t>(y) * size_.cx + x] == 0;
      run[x] = black ? (x > 0 ? run[x - 1] : 0) + 1 : 0;
      rows[x] = run[x] >= side ? rows[x] + 1 : 0;
      if (rows[x] == side) {
        return POINT{x - side + 1, y - side + 1};
      }
    }
  }
  return std::nullopt;
}

}  // namespace testbed
