// Moves bytes to and from a COM stream, all of them or with a StreamError that names the method.
#pragma once

#include <windows.h>

#include <objidl.h>

#include "fendral/Base/BaseException.h"
#include "fendral/Base/Conversions.h"

// Anything but S_OK raises the error, with the result in decimal as its message.
inline void CheckStream(const Location& method, HRESULT result) {
  if (result != S_OK) {
    throw CBaseException(method, ErrorCode::StreamError, CConversions::to_string(result));
  }
}

// A memory stream answers S_OK to a read past its end, so the count decides as well.
inline void ReadBytes(const Location& method, IStream* stream, void* bytes, ULONG count) {
  ULONG read = 0;
  CheckStream(method, stream->Read(bytes, count, &read));
  CheckStream(method, read == count ? S_OK : STG_E_READFAULT);
}

inline void WriteBytes(const Location& method, IStream* stream, const void* bytes, ULONG count) {
  ULONG written = 0;
  CheckStream(method, stream->Write(bytes, count, &written));
  CheckStream(method, written == count ? S_OK : STG_E_WRITEFAULT);
}
