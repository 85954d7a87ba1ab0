// The start of the data-set stream: an identifier, the format's version and the number of objects.
#pragma once

#include <cstdint>

#include "fendral/DataSet/StreamWrapper.h"

// Each version is named after the field that it added. A later one reads like the current one.
enum class StorageVersion : std::uint32_t {
  Headerless = 0,
  Header = 1,
  DataSetState = 2,
  ModifiedInDevice = 3,
  Repository = 4,
  Current = Repository,
};

class CStorageHeader {
 public:
  // Always writes the current version.
  void Write(CStreamWrapper& stream);
  // A stream that does not start with the identifier has no header, and stays where it was.
  void Read(CStreamWrapper& stream);

  StorageVersion GetVersion() const { return version_; }
  std::uint32_t GetObjectCount() const { return objectCount_; }
  void SetObjectCount(std::uint32_t count) { objectCount_ = count; }

 private:
  StorageVersion version_ = StorageVersion::Current;
  std::uint32_t objectCount_ = 0;
};
