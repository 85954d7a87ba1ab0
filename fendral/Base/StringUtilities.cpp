#include "fendral/Base/StringUtilities.h"

#include <algorithm>
#include <cstdint>
#include <stdexcept>
#include <string>

namespace CStringUtilities {
namespace {

void WriteAll(IStream& stream, const void* bytes, ULONG count) {
  ULONG written = 0;
  const HRESULT result = stream.Write(bytes, count, &written);
  if (result != S_OK || written != count) {
    throw std::runtime_error("CStringUtilities::WriteToStream: Failed writing to stream. HRESULT=" +
                             std::to_string(result != S_OK ? result : STG_E_WRITEFAULT));
  }
}

// A memory stream answers S_OK to a read past its end, so the count decides as well.
void ReadAll(IStream& stream, void* bytes, ULONG count) {
  ULONG read = 0;
  const HRESULT result = stream.Read(bytes, count, &read);
  if (SUCCEEDED(result) && read != count) {
    throw EndOfStream(std::to_string(result != S_OK ? result : STG_E_READFAULT));
  }
  if (result != S_OK) {
    throw std::runtime_error(std::to_string(result));
  }
}

}  // namespace

_bstr_t ToLower(com::TextView text) {
  std::wstring lower(text);
  CharLowerBuffW(lower.data(), static_cast<DWORD>(lower.size()));
  return com::ToText(lower);
}

_bstr_t SubstringAfterLast(com::TextView text, com::TextView characters) {
  return com::ToText(text.substr(text.find_last_of(characters) + 1));
}

void WriteToStream(const _bstr_t& text, IStream* stream) {
  if (!stream) {
    throw std::invalid_argument("CStringUtilities::WriteToStream: Stream is null");
  }
  const std::uint32_t size = text.length() * sizeof(wchar_t);
  WriteAll(*stream, &size, sizeof size);
  if (size > 0) {
    WriteAll(*stream, com::CStr(text), size);
  }
}

_bstr_t ReadFromStream(IStream* stream) {
  if (!stream) {
    throw std::invalid_argument("CStringUtilities::ReadFromStream: Stream is null");
  }
  std::uint32_t size = 0;
  ReadAll(*stream, &size, sizeof size);

  // The size may be damaged, so memory grows only with what the stream really delivers.
  constexpr std::size_t kPieceSize = 64 * 1024;
  std::string bytes;
  while (bytes.size() < size) {
    const std::size_t start = bytes.size();
    bytes.resize(start + std::min<std::size_t>(size - start, kPieceSize));
    ReadAll(*stream, &bytes[start], static_cast<ULONG>(bytes.size() - start));
  }
  // Half a character would take the place of the terminator in every text that ends with this one.
  const _bstr_t text(SysAllocStringByteLen(bytes.data(), size - size % sizeof(wchar_t)), false);
  if (!text) {
    throw std::runtime_error("CStringUtilities::ReadFromStream: Out of memory");
  }
  return text;
}

}  // namespace CStringUtilities
