/*
 * Reads and writes numbers and counted texts at the current position of a COM stream, and moves
 * that position. Each operation obtains the stream through RequireStream, which raises
 * NotInitialized when there is none, and each move goes through Seek, which answers with the new
 * absolute position. Only one position is remembered, so storing another replaces it.
 */
#include "fendral/DataSet/StreamWrapper.h"

#include "fendral/Base/Log.h"
#include "fendral/Base/StringUtilities.h"
#include "fendral/DataSet/StreamBytes.h"

com::Ptr<IStream> CStreamWrapper::CreateMemoryStream() {
  com::Ptr<IStream> stream;
  // TRUE makes the stream free its memory when the last reference goes.
  if (FAILED(CreateStreamOnHGlobal(nullptr, TRUE, stream.Put())) || !stream) {
    throw CBaseException("CStreamWrapper::CreateMemoryStream", ErrorCode::CreateComObjectFailed,
                         L"IStream");
  }
  return stream;
}

std::uint32_t CStreamWrapper::ReadDWORD() {
  const Location method = "CStreamWrapper::ReadDWORD";
  std::uint32_t value = 0;
  ReadBytes(method, RequireStream(method), &value, sizeof value);
  return value;
}

void CStreamWrapper::WriteDWORD(std::uint32_t value) {
  const Location method = "CStreamWrapper::WriteDWORD";
  WriteBytes(method, RequireStream(method), &value, sizeof value);
}

_bstr_t CStreamWrapper::ReadString() {
  const Location method = "CStreamWrapper::ReadString";
  try {
    // A move by 0 from the current position changes nothing and tells where the stream stands. The
    // difference of two such answers is the number of bytes that the text took, its count
    // included.
    const std::uint64_t start = Seek(method, STREAM_SEEK_CUR);
    const _bstr_t text = CStringUtilities::ReadFromStream(stream_);
    // Half a character, which the text leaves out, shows that the count is damaged.
    const std::uint64_t size = Seek(method, STREAM_SEEK_CUR) - start;
    CheckStream(method, size % sizeof(wchar_t) == 0 ? S_OK : E_UNEXPECTED);
    return text;
  } catch (const CStringUtilities::EndOfStream& end) {
    // Callers thus get the same StreamError for a text that is cut short as for a number.
    throw CBaseException(method, ErrorCode::StreamError, com::Widen(end.what()));
  }
}

void CStreamWrapper::WriteString(const _bstr_t& text) {
  CStringUtilities::WriteToStream(text, RequireStream("CStreamWrapper::WriteString"));
}

void CStreamWrapper::StoreSeekPointer() {
  storedPosition_ = Seek("CStreamWrapper::StoreSeekPointer", STREAM_SEEK_CUR);
}

void CStreamWrapper::RestoreSeekPointer() {
  Seek("CStreamWrapper::RestoreSeekPointer", STREAM_SEEK_SET, storedPosition_);
}

void CStreamWrapper::FindInitialReadPosition() {
  const Location method = "CStreamWrapper::FindInitialReadPosition";
  const std::uint64_t position = Seek(method, STREAM_SEEK_CUR);
  if (position == 0) {
    return;
  }
  Log(LogLevel::Warning, {}, method, L"Stream pointer is not 0!");
  // The end's position is learned by going there. At 40 of 40 bytes the stream is rewound to 0; at
  // 40 of 100 it goes back to 40, because the data may start there.
  if (Seek(method, STREAM_SEEK_END) == position) {
    Log(LogLevel::Warning, {}, method,
        L"Stream pointer was at the end of the stream. Set pointer to 0!");
    Seek(method, STREAM_SEEK_SET);
  } else {
    Seek(method, STREAM_SEEK_SET, position);
    // RestoreSeekPointer then returns to this start, even if StoreSeekPointer was not called.
    storedPosition_ = position;
  }
}

bool CStreamWrapper::IsAtEnd() {
  const Location method = "CStreamWrapper::IsAtEnd";
  const std::uint64_t position = Seek(method, STREAM_SEEK_CUR);
  const std::uint64_t end = Seek(method, STREAM_SEEK_END);
  // The test has moved the stream to its end, so the next read depends on this step back.
  Seek(method, STREAM_SEEK_SET, position);
  return position == end;
}

IStream* CStreamWrapper::RequireStream(const Location& method) const {
  if (!stream_) {
    throw CBaseException(method, ErrorCode::NotInitialized);
  }
  return stream_;
}

std::uint64_t CStreamWrapper::Seek(const Location& method, STREAM_SEEK origin,
                                   std::int64_t distance) {
  ULARGE_INTEGER position = {};
  CheckStream(method, RequireStream(method)->Seek({.QuadPart = distance}, origin, &position));
  return position.QuadPart;
}

std::uint32_t GetStreamSize(IStream* stream) {
  ULARGE_INTEGER end = {};
  com::Check(com::Require(stream)->Seek({}, STREAM_SEEK_END, &end));
  // The lower half of the position is the whole size for streams below 4 GiB.
  return end.LowPart;
}
