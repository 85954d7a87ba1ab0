// Reads and writes the values of the data set on a COM stream, in little-endian order. A stream
// that ends inside a value raises StreamError.
#pragma once

#include <cstdint>

#include "fendral/Base/Location.h"
#include "platform/com/Ptr.h"
#include "platform/com/Text.h"

// The longest text that is read as a VARIANT, with its terminator.
inline constexpr std::uint32_t kMaxVariantTextBytes = 1024 * 1024;

class CStreamWrapper {
 public:
  // Without a stream, every operation fails.
  explicit CStreamWrapper(IStream* stream) : stream_(stream) {}

  static com::Ptr<IStream> CreateMemoryStream();

  std::uint32_t ReadDWORD();
  void WriteDWORD(std::uint32_t value);

  // A count of bytes, then the UTF-16 text without a terminator.
  _bstr_t ReadString();
  void WriteString(const _bstr_t& text);

  // The type code, then a number's bytes or else the value as a counted text with a terminator.
  // Objects are written, but never read: a stream must not choose what code runs.
  _variant_t ReadVariant();
  void WriteVariant(const _variant_t& value);

  void StoreSeekPointer();
  void RestoreSeekPointer();
  // Some frames hand over a stream that still stands at its end. This rewinds it.
  void FindInitialReadPosition();
  bool IsAtEnd();

 private:
  IStream* RequireStream(const Location& method) const;
  std::uint64_t Seek(const Location& method, STREAM_SEEK origin, std::int64_t distance = 0);

  const com::Ptr<IStream> stream_;
  std::uint64_t storedPosition_ = 0;
};

// Leaves the stream at its end.
std::uint32_t GetStreamSize(IStream* stream);
