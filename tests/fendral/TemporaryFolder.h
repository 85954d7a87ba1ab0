// A folder of a test's own, removed with its content afterwards.
#pragma once

#include <filesystem>
#include <fstream>
#include <sstream>

#include "fendral/Base/IdGenerator.h"

class TemporaryFolder {
 public:
  TemporaryFolder() { std::filesystem::create_directory(path_); }
  TemporaryFolder(const TemporaryFolder&) = delete;
  ~TemporaryFolder() {
    std::error_code stillInUse;
    std::filesystem::remove_all(path_, stillInUse);
  }

  _bstr_t Path(const wchar_t* name = L"") const { return (path_ / name).c_str(); }

  // Answers the file's path.
  _bstr_t Write(const wchar_t* name, std::string_view bytes) const {
    std::filesystem::create_directories((path_ / name).parent_path());
    std::ofstream(path_ / name, std::ios::binary) << bytes;
    return Path(name);
  }

  std::string Read(const wchar_t* name) const {
    std::ostringstream bytes;
    bytes << std::ifstream(path_ / name, std::ios::binary).rdbuf();
    return bytes.str();
  }

 private:
  const std::filesystem::path path_ =
      std::filesystem::temp_directory_path() / com::CStr(CIdGenerator::GetUuidString());
};
