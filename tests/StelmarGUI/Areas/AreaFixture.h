// What the control gives its areas: a parent window, the icons and the texts.
#pragma once

#include <filesystem>
#include <fstream>
#include <string>

#include "StelmarGUI/Support/Icons.h"
#include "StelmarGUI/Support/TextProvider.h"
#include "tests/StelmarGUI/HostFixture.h"

class AreaFixture : public HostFixture {
 protected:
  AreaFixture() { LoadIcons(); }
  ~AreaFixture() override {
    ReleaseIcons();
    std::filesystem::remove(bitmapPath_);
  }

  // A file whose upper half is blue and whose lower half is red.
  _bstr_t WriteBitmap(LONG width, LONG height) const {
    std::vector<DWORD> pixels(width * height / 2, 0xFF0000);
    pixels.resize(width * height, 0x0000FF);
    const BITMAPINFOHEADER info = {sizeof info, width, height, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
    const DWORD start = sizeof(BITMAPFILEHEADER) + sizeof info;
    const DWORD bytes = pixels.size() * sizeof(DWORD);
    const BITMAPFILEHEADER header = {'B' | 'M' << 8, start + bytes, 0, 0, start};
    std::ofstream(bitmapPath_, std::ios::binary)
        .write(reinterpret_cast<const char*>(&header), sizeof header)
        .write(reinterpret_cast<const char*>(&info), sizeof info)
        .write(reinterpret_cast<const char*>(pixels.data()), bytes);
    return bitmapPath_.c_str();
  }

  CTextProvider texts_;

 private:
  const std::filesystem::path bitmapPath_ =
      std::filesystem::temp_directory_path() / (std::to_string(GetCurrentProcessId()) + ".bmp");
};
