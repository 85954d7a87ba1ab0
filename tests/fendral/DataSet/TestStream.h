// A stream in memory whose bytes a test can see and whose writes it can spoil, and the stream forms
// written out by hand.
#pragma once

#include <cstdint>
#include <string>

#include "platform/com/Object.h"
#include "platform/com/Text.h"

inline std::string Dword(std::uint32_t value) {
  return {char(value), char(value >> 8), char(value >> 16), char(value >> 24)};
}

inline std::string Text(com::TextView text) {
  std::string bytes = Dword(2 * text.size());
  for (const wchar_t unit : text) {
    bytes += {char(unit), char(unit >> 8)};
  }
  return bytes;
}

class TestStream : public com::Object<IStream> {
 public:
  explicit TestStream(std::string content = {}) : bytes(std::move(content)) {}

  // Like the system's memory stream, it answers S_OK to a read past its end.
  STDMETHODIMP Read(void* buffer, ULONG count, ULONG* read) noexcept override {
    *read = bytes.copy(static_cast<char*>(buffer), count, position);
    position += *read;
    return S_OK;
  }

  STDMETHODIMP Write(const void* buffer, ULONG count, ULONG* written) noexcept override {
    const bool spoilt = writes++ == spoiltWrite;
    *written = spoilt ? count - 1 : count;
    bytes.replace(position, *written, static_cast<const char*>(buffer), *written);
    position += *written;
    return spoilt ? spoiltResult : S_OK;
  }

  STDMETHODIMP Seek(LARGE_INTEGER move, DWORD origin, ULARGE_INTEGER* result) noexcept override {
    const std::size_t origins[] = {0, position, bytes.size()};
    result->QuadPart = position = origins[origin] + move.QuadPart;
    return S_OK;
  }

  STDMETHODIMP SetSize(ULARGE_INTEGER) noexcept override { return E_NOTIMPL; }
  STDMETHODIMP CopyTo(IStream*, ULARGE_INTEGER, ULARGE_INTEGER*,
                      ULARGE_INTEGER*) noexcept override {
    return E_NOTIMPL;
  }
  STDMETHODIMP Commit(DWORD) noexcept override { return E_NOTIMPL; }
  STDMETHODIMP Revert() noexcept override { return E_NOTIMPL; }
  STDMETHODIMP LockRegion(ULARGE_INTEGER, ULARGE_INTEGER, DWORD) noexcept override {
    return E_NOTIMPL;
  }
  STDMETHODIMP UnlockRegion(ULARGE_INTEGER, ULARGE_INTEGER, DWORD) noexcept override {
    return E_NOTIMPL;
  }
  STDMETHODIMP Stat(STATSTG*, DWORD) noexcept override { return E_NOTIMPL; }
  STDMETHODIMP Clone(IStream**) noexcept override { return E_NOTIMPL; }

  std::string bytes;
  std::size_t position = 0;
  int writes = 0;
  // This write, counted from 0, takes one byte too few and answers the result.
  int spoiltWrite = -1;
  HRESULT spoiltResult = S_OK;
};
