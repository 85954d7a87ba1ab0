/*
 * Checks the building of HART request frames and the reading of replies, with frames written as
 * hexadecimal text. A frame runs from the delimiter through address, command and byte count to the
 * data and a closing checksum, the XOR of the bytes before it. Sound replies are compared field by
 * field, and the damaged ones are each broken in one respect, so that only this can cause the
 * refusal.
 */
#include "VarnelDTMCommon/HartFrames.h"
#include "fendral/Base/Conversions.h"
#include "tests/support/Testing.h"

namespace {

using CConversions::to_byte_array;
using CConversions::to_hex_string;

constexpr HartLongAddress kAddress = {0xA6, 0x0A, 1, 2, 3};

Bytes WithChecksum(const wchar_t* digits) {
  Bytes frame = to_byte_array(digits);
  frame.push_back(HartChecksum(frame));
  return frame;
}

TEST(HartFrames, RequestsUseTheLongFormOnceAnAddressIsKnownExceptForCommand0) {
  const Bytes data = {0x12, 0x34};
  EXPECT_TEXT(to_hex_string(*BuildHartRequest(3, data, std::nullopt)), L"02000302123425");
  EXPECT_TEXT(to_hex_string(*BuildHartRequest(3, data, kAddress)), L"82A60A0102030302123409");
  EXPECT_TEXT(to_hex_string(*BuildHartRequest(0, {}, kAddress)), L"0200000002");
}

TEST(HartFrames, DataBeyondTheByteCountIsRefused) {
  // In the long form the byte count is at index 7, behind the delimiter, five address bytes and
  // the command. It is a single byte, so 255 is the largest count.
  EXPECT_EQ(BuildHartRequest(1, Bytes(255), kAddress)->at(7), 255);
  EXPECT_FALSE(BuildHartRequest(1, Bytes(256), kAddress));
  EXPECT_FALSE(BuildHartRequest(1, Bytes(256), std::nullopt));
}

TEST(HartFrames, RepliesAreReadBehindAnyAddressAndExpansionBytes) {
  // Bits 5 and 6 of the delimiter count the expansion bytes: 0xA6 announces one and 0x66 three,
  // here the EE bytes. The byte count 04 covers the two status bytes and AABB.
  for (const wchar_t* digits : {L"060001040540AABB", L"86A60A01020301040540AABB",
                                L"A6A60A010203EE01040540AABB", L"6600EEEEEE01040540AABB"}) {
    const Bytes frame = WithChecksum(digits);
    const auto reply = ParseHartReply(frame);
    ASSERT_TRUE(reply) << digits;
    EXPECT_EQ(reply->firstStatus, 0x05);
    EXPECT_EQ(reply->deviceStatus, 0x40);
    EXPECT_TEXT(to_hex_string(reply->data), L"AABB");
    for (std::size_t size = 0; size < frame.size(); ++size) {
      EXPECT_FALSE(IsHartFrameComplete(ByteView(frame).first(size)))
          << digits << " cut to " << size;
    }
  }
}

TEST(HartFrames, UnsoundRepliesAreRejected) {
  EXPECT_FALSE(ParseHartReply(to_byte_array(L"060001020000FF"))) << "checksum";
  EXPECT_FALSE(ParseHartReply(WithChecksum(L"010001020000"))) << "burst frame";
  EXPECT_FALSE(ParseHartReply(WithChecksum(L"0600010100"))) << "one status byte";
  EXPECT_FALSE(ParseHartReply(WithChecksum(L"06000100"))) << "no status bytes";
  EXPECT_FALSE(ParseHartReply(WithChecksum(L"060001040000AA"))) << "count too high";
}

TEST(HartFrames, TheIdentificationGivesTheLongAddress) {
  const auto found = ParseHartIdentification(WithChecksum(L"0600000E0000FE660A050501010800010203"));
  ASSERT_TRUE(found);
  EXPECT_EQ(found->manufacturer, 0x66);
  EXPECT_EQ(found->deviceType, 0x0A);
  // The manufacturer 0x66 keeps its lower six bits, 0x26, in the address, and the top bit is set,
  // which makes 0xA6.
  EXPECT_EQ(found->longAddress, kAddress);
}

TEST(HartFrames, AnIdentificationIsNotTakenFromAnyOtherReply) {
  const std::pair<const char*, Bytes> replies[] = {
      {"too short", WithChecksum(L"0600000D0000FE260A0505010108000102")},
      {"communication error", WithChecksum(L"0600000E8800FE260A050501010800010203")},
      {"long address", WithChecksum(L"86A60A010203000E0000FE260A050501010800010203")},
      {"expansion byte", WithChecksum(L"260000000E0000FE260A050501010800010203")},
      {"checksum", to_byte_array(L"0600000E0000FE260A05050101080001020300")},
  };
  for (const auto& [name, frame] : replies) {
    EXPECT_FALSE(ParseHartIdentification(frame)) << name;
  }
}

}  // namespace
