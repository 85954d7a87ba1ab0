/*
 * Fixes the byte form of single values in CStreamWrapper and what it refuses, and checks
 * CRepository on top of it. BytesOf and ValueOf take one variant through a TestStream, out and in,
 * so that tests can compare plain byte strings. A text in a variant is stored as its type, its
 * length in bytes and its UTF-16 characters with a terminator.
 */
#include "fendral/DataSet/Repository.h"
#include "fendral/DataSet/StreamWrapper.h"
#include "tests/fendral/DataSet/TestStream.h"
#include "tests/fendral/Expectations.h"
#include "tests/fendral/LogCapture.h"

using namespace std::string_literals;

namespace {

_variant_t Typed(_variant_t value, VARTYPE type) {
  value.ChangeType(type);
  return value;
}

std::string BytesOf(const _variant_t& value) {
  const auto stream = com::Make<TestStream>();
  CStreamWrapper(stream).WriteVariant(value);
  return stream->bytes;
}

_variant_t ValueOf(const std::string& bytes) {
  return CStreamWrapper(com::Make<TestStream>(bytes)).ReadVariant();
}

TEST(StreamWrapper, WritesAndReadsEachFormOfVariant) {
  // A null text has length 0, while an empty variant is stored as type 0 with 2 bytes of text, the
  // terminator alone. A decimal goes as text, so 7 takes 4 bytes. The length decides where a text
  // ends, so the embedded zero in the second case survives.
  const std::pair<_variant_t, std::string> cases[] = {
      {L"AB", "\x08\0\x06\0\0\0A\0B\0\0\0"s},
      {com::ToText(L"A\0B"s), "\x08\0\x08\0\0\0A\0\0\0B\0\0\0"s},
      {static_cast<const wchar_t*>(nullptr), "\x08\0\0\0\0\0"s},
      {_variant_t(), "\0\0\x02\0\0\0\0\0"s},
      {Typed(200L, VT_UI1), "\x11\0\xC8"s},
      {true, "\x0B\0\xFF\xFF"s},
      {5L, "\x03\0\x05\0\0\0"s},
      {Typed(-2L, VT_I8), "\x14\0\xFE\xFF\xFF\xFF\xFF\xFF\xFF\xFF"s},
      {1.0, "\x05\0\0\0\0\0\0\0\xF0\x3F"s},
      {Typed(7L, VT_DECIMAL), "\x0E\0\x04\0\0\0\x37\0\0\0"s},
  };
  for (const auto& [value, bytes] : cases) {
    EXPECT_EQ(BytesOf(value), bytes);
    EXPECT_EQ(BytesOf(ValueOf(bytes)), bytes);
  }
}

TEST(StreamWrapper, RefusesDamagedVariantsAndObjects) {
  const std::string text = "\x08\0"s;
  constexpr std::size_t kLimit = 1024 * 1024;
  // The texts fail for an odd length, a missing terminator, too few bytes, or a size over the
  // limit even though the bytes are there. The others are a number cut short, types that cannot be
  // read, and a decimal whose text is no number.
  const std::string damaged[] = {
      text + Dword(1) + '\0',
      text + Dword(3) + "A\0\0"s,
      text + Dword(4) + "A\0B\0"s,
      text + Dword(6) + "A\0\0\0"s,
      text + Dword(0xFFFFFFFE),
      text + Dword(kLimit + 2) + std::string(kLimit + 2, '\0'),
      "\x03\0\x05\0\0"s,
      "\x01\0"s + Dword(0),
      "\x0E\0"s + Dword(4) + "x\0\0\0"s,
      "\x03\x40"s + Dword(4) + "1\0\0\0"s,
      "\xFF\xFF"s + Dword(0),
      "\x09\0"s + std::string(16, '\0'),
      "\x0D\0"s + std::string(16, '\0'),
  };
  for (const std::string& bytes : damaged) {
    EXPECT_ERROR(ValueOf(bytes), ErrorCode::StreamError) << " case " << &bytes - damaged;
  }
  // Exactly the limit still loads, terminator included.
  EXPECT_EQ(ValueOf(text + Dword(kLimit) + std::string(kLimit, '\0')).vt, VT_BSTR);
}

TEST(StreamWrapper, WritesOnlyValuesThatHaveAStreamForm) {
  EXPECT_EQ(BytesOf(static_cast<IUnknown*>(nullptr)), "\x0D\0"s + std::string(16, '\0'));
  EXPECT_ERROR(BytesOf(com::Make<TestStream>()->GetUnknown()), ErrorCode::StreamError);
  EXPECT_ERROR(BytesOf(Typed(0L, VT_NULL)), ErrorCode::StreamError);
}

TEST(StreamWrapper, ReportsAFailingOrMissingStream) {
  const auto stream = com::Make<TestStream>();
  stream->spoiltWrite = 0;
  stream->spoiltResult = E_FAIL;
  const CBaseException error = ThrownBy([&] { CStreamWrapper(stream).WriteDWORD(1); });
  EXPECT_EQ(error.GetErrorCode(), ErrorCode::StreamError);
  // The message is the failing result, E_FAIL, as a signed decimal.
  EXPECT_TEXT(error.GetMessage(), L"-2147467259");

  CStreamWrapper none(nullptr);
  EXPECT_ERROR(none.ReadString(), ErrorCode::NotInitialized);
  EXPECT_ERROR(none.FindInitialReadPosition(), ErrorCode::NotInitialized);
  EXPECT_ERROR(none.ReadVariant(), ErrorCode::StreamError);
}

TEST(StreamWrapper, RewindsOnlyAStreamThatStandsAtItsEnd) {
  // At 2 of 4 bytes the pointer stays and there is only a warning; at 4 nothing is left to read,
  // so it goes back to 0.
  for (const auto& [start, expected] : {std::pair{0u, 0u}, {2, 2}, {4, 0}}) {
    const LogCapture log;
    const auto stream = com::Make<TestStream>("abcd");
    stream->position = start;
    CStreamWrapper(stream).FindInitialReadPosition();
    EXPECT_EQ(stream->position, expected);
    EXPECT_EQ(log.Contains(LogLevel::Warning, "Stream pointer is not 0!"), start != 0);
    EXPECT_EQ(log.Contains(LogLevel::Warning, "Set pointer to 0!"), start == 4);
  }
}

TEST(Repository, LoadingReplacesStoredKeysAndKeepsTheOthers) {
  CRepository repository;
  repository.SetValue(L"kept", 1L);
  repository.SetValue(L"replaced", 2L);
  CStreamWrapper stream(com::Make<TestStream>(Dword(1) + Text(L"replaced") + BytesOf(3L)));
  repository.Load(stream);

  EXPECT_FALSE(repository.IsModified());
  EXPECT_EQ(long{repository.GetValue(L"kept")}, 1);
  EXPECT_EQ(long{repository.GetValue(L"replaced")}, 3);
  EXPECT_THROW(repository.GetValue(L"Kept"), std::runtime_error);
  // The value is the same as before, but setting it still marks the repository as modified.
  repository.SetValue(L"kept", 1L);
  EXPECT_TRUE(repository.IsModified());
}

TEST(Repository, TakesNoTextThatCouldNotBeLoadedAgain) {
  // With its terminator this makes 512 * 1024 characters of 2 bytes, exactly the 1 MiB that
  // ReadVariant accepts. SetValue refuses one character more and leaves the stored text as it was.
  const std::wstring longest(512 * 1024 - 1, L'x');
  CRepository repository;
  repository.SetValue(L"key", longest.c_str());
  EXPECT_ERROR(repository.SetValue(L"key", (longest + L'x').c_str()), ErrorCode::InvalidArgument);

  CStreamWrapper stream(com::Make<TestStream>());
  repository.Save(stream);
  // Saving leaves the pointer behind the data, so it has to go back before Load.
  stream.RestoreSeekPointer();
  CRepository loaded;
  loaded.Load(stream);
  EXPECT_EQ(_bstr_t(loaded.GetValue(L"key")).length(), longest.size());
}

}  // namespace
