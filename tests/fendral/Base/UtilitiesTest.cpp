/*
 * Checks the helpers for conversions, text streams, paths, version numbers and ids at their edges,
 * such as empty, odd, damaged or overflowing input. The stream tests share StreamOf, which gives
 * them a stream in memory that stands at its start.
 */
#include <algorithm>

#include "fendral/Base/Conversions.h"
#include "fendral/Base/FdtVersion.h"
#include "fendral/Base/IdGenerator.h"
#include "fendral/Base/Paths.h"
#include "fendral/Base/StringUtilities.h"
#include "tests/fendral/Expectations.h"
#include "tests/fendral/LogCapture.h"

namespace {

using namespace std::string_view_literals;

// TRUE lets the stream free its memory with the last reference. Writing moves the position to the
// end, so without the Seek a reader would find nothing.
com::Ptr<IStream> StreamOf(std::string_view bytes) {
  com::Ptr<IStream> stream;
  com::Check(CreateStreamOnHGlobal(nullptr, TRUE, stream.Put()));
  stream->Write(bytes.data(), bytes.size(), nullptr);
  stream->Seek({}, STREAM_SEEK_SET, nullptr);
  return stream;
}

TEST(Conversions, BytesGoToHexadecimalTextAndBack) {
  const std::vector<std::uint8_t> bytes = {0x00, 0xAB, 0x7F};
  EXPECT_EQ(CConversions::to_hex_string(bytes), L"00AB7F");
  EXPECT_EQ(CConversions::to_byte_array(L"00aB7F"), bytes);
  EXPECT_TRUE(CConversions::to_byte_array(L"").empty());
  EXPECT_THROW(CConversions::to_byte_array(L"ABC"), std::invalid_argument);
  EXPECT_THROW(CConversions::to_byte_array(L"0G"), std::runtime_error);
  EXPECT_THROW(CConversions::to_hex_string(bytes.data(), 0), std::invalid_argument);
  EXPECT_EQ(CConversions::to_string(std::uint8_t{200}), L"200");
  EXPECT_EQ(CConversions::to_string(true), L"1");
}

// The fallback differs by type: an empty text for a category or document kind, observer for a user
// level, Error for a log level. The words for log levels are compared with their case.
TEST(Enumerations, UnknownValuesAndWordsFallBack) {
  EXPECT_EQ(CommunicationErrorToString(CommunicationError::SequenceTimeExpired),
            L"sequenceTimeExpired");
  EXPECT_EQ(FunctionCategoryToString(FunctionCategory{16}), L"fdtNetworkManagement");
  EXPECT_EQ(FunctionCategoryToString(FunctionCategory{17}), L"");
  EXPECT_EQ(UserLevelToString(UserLevel{-1}), L"observer");
  EXPECT_EQ(DocumentKindToString(DocumentKind{4}), L"");
  EXPECT_EQ(StringToLogLevel(L"LOG_LEVEL_TRACE"), LogLevel::Trace);
  EXPECT_EQ(StringToLogLevel(L"log_level_info"), LogLevel::Error);
  EXPECT_EQ(StringToScanMode(L"openGUI"), ScanMode::OpenGui);
}

TEST(StringUtilities, TextIsStreamedAsByteCountAndUtf16) {
  // A text is its length in bytes as four little-endian bytes, followed by UTF-16 without a
  // terminator: AB gives 4 and two characters, the empty text only a 0. The sv suffix keeps the
  // zeros within the literal.
  constexpr auto kExpected = "\4\0\0\0A\0B\0\0\0\0\0"sv;
  const com::Ptr<IStream> stream = StreamOf("");
  CStringUtilities::WriteToStream(L"AB", stream);
  CStringUtilities::WriteToStream({}, stream);

  std::string bytes(100, '\0');
  ULONG count = 0;
  stream->Seek({}, STREAM_SEEK_SET, nullptr);
  stream->Read(bytes.data(), bytes.size(), &count);
  EXPECT_EQ(bytes.substr(0, count), kExpected);

  stream->Seek({}, STREAM_SEEK_SET, nullptr);
  EXPECT_EQ(CStringUtilities::ReadFromStream(stream), L"AB");
  EXPECT_EQ(CStringUtilities::ReadFromStream(stream), L"");
}

TEST(StringUtilities, StreamThatEndsEarlyIsAReadErrorAndAllocatesLittle) {
  constexpr auto kWhole = "\4\0\0\0A\0B\0"sv;
  // The count announces 4,294,967,294 bytes, but two follow. The literal is split because the A
  // would otherwise be read as a further digit of the last hexadecimal escape.
  std::vector<std::string_view> damaged = {
      "\xFE\xFF\xFF\xFF"
      "A\0"sv};
  for (std::size_t length = 0; length < kWhole.size(); ++length) {
    damaged.push_back(kWhole.substr(0, length));
  }
  for (const std::string_view bytes : damaged) {
    try {
      CStringUtilities::ReadFromStream(StreamOf(bytes));
      ADD_FAILURE() << "accepted " << bytes.size() << " bytes";
    } catch (const std::runtime_error& error) {
      EXPECT_EQ(error.what(), std::to_string(STG_E_READFAULT));
    }
  }
}

TEST(StringUtilities, OddByteCountGivesATextThatIsStillTerminated) {
  // Three bytes hold A and half of the next character. The half is consumed but dropped, so the
  // second read starts at the count 0 behind it.
  const com::Ptr<IStream> stream = StreamOf("\3\0\0\0A\0X\0\0\0\0"sv);
  EXPECT_STREQ(com::CStr(CStringUtilities::ReadFromStream(stream)), L"A");
  EXPECT_EQ(CStringUtilities::ReadFromStream(stream), L"");
}

TEST(Paths, AreJoinedWithOneSeparator) {
  EXPECT_EQ(CombineUrl(L"A/", L"B"), L"A/B");
  EXPECT_EQ(CombineUrl({}, L"B"), L"/B");
  EXPECT_EQ(CombinePath(L"C:\\Logs", L"a.log"), L"C:\\Logs\\a.log");
  EXPECT_EQ(CombinePath({}, L"x.xml"), L".\\x.xml");
  EXPECT_TRUE(FileExists(GetModuleDirectory(com::ThisModule()) + L"FoundationTests.exe"));
  EXPECT_FALSE(FileExists(L"C:\\no such file"));
}

TEST(FdtVersion, TheFirstDifferingPartDecides) {
  const FdtVersion version = {1, 2, 1, 0};
  EXPECT_EQ(version.Compare(1, 2, 0, 9), 1);
  EXPECT_EQ(version.Compare(1, 2, 1, 0), 0);
  EXPECT_EQ(version.Compare(1, 5, 0, 0), -3);
  // Plain subtraction would overflow here and wrap round to 1, which has the wrong sign.
  EXPECT_LT(FdtVersion{INT_MIN}.Compare(INT_MAX, 0, 0, 0), 0);
}

TEST(IdGenerator, SkipsZeroWithAWarningAndMakesLowerCaseUuids) {
  const LogCapture log;
  // Both generators count on in the same variable: the first gets 4,294,967,295, the second passes
  // over 0 and gets 1.
  std::atomic<std::uint32_t> counter = UINT32_MAX - 1;
  EXPECT_EQ(CIdGenerator(counter).GetId(), UINT32_MAX);
  EXPECT_EQ(log.Text(), "");
  EXPECT_EQ(CIdGenerator(counter).GetId(), 1u);
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "Id overflow -> 0"));

  const _bstr_t uuid = CIdGenerator::GetUuidString();
  EXPECT_EQ(uuid.length(), 36u);
  EXPECT_TEXT(uuid, CStringUtilities::ToLower(uuid));
  EXPECT_FALSE(com::Equals(uuid, CIdGenerator::GetUuidString()));
}

}  // namespace
