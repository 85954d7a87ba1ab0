/*
 * Builds HART requests and takes replies apart. GetBody finds the status bytes and data from the
 * delimiter and the byte count, and the other readers rest on it: GetReplyBody adds that a slave
 * sent the frame, GetShortReplyBody that it has a short address and no expansion bytes. The views
 * they return point into the caller's frame and last no longer than its bytes.
 */
#include "VarnelDTMCommon/HartFrames.h"

#include <functional>
#include <numeric>

namespace {

// The fields of the delimiter.
constexpr std::uint8_t kLongAddressFlag = 0x80;
constexpr std::uint8_t kExpansionMask = 0x60;
constexpr int kExpansionShift = 5;
constexpr std::uint8_t kFrameTypeMask = 0x07;
constexpr std::uint8_t kMasterToSlave = 0x02;
constexpr std::uint8_t kSlaveToMaster = 0x06;

// The first byte of an address.
constexpr std::uint8_t kPollingAddress = 0x00;
constexpr std::uint8_t kPrimaryMasterFlag = 0x80;
constexpr std::uint8_t kManufacturerMask = 0x3F;

constexpr std::uint8_t kCommunicationErrorFlag = 0x80;
constexpr std::size_t kStatusSize = 2;
constexpr std::size_t kMaxByteCount = 255;

// Positions in the data of a reply to command 0.
constexpr std::size_t kManufacturerAt = 1;
constexpr std::size_t kDeviceTypeAt = 2;
constexpr std::size_t kDeviceIdAt = 9;
constexpr std::size_t kIdentificationSize = 12;

// What the byte count counts: the status bytes, if any, and the data.
std::optional<ByteView> GetBody(ByteView frame) {
  if (frame.empty()) {
    return std::nullopt;
  }
  const std::size_t address = frame[0] & kLongAddressFlag ? HartLongAddress().size() : 1;
  const std::size_t expansion = (frame[0] & kExpansionMask) >> kExpansionShift;
  // A delimiter of 0x06 means one address byte and no expansion, so the command is at 2, the count
  // at 3 and the body at 4. With 0x86 the address has five bytes and the command moves to 6.
  const std::size_t commandAt = 1 + address + expansion;
  const std::size_t countAt = commandAt + 1;
  const std::size_t bodyAt = countAt + 1;
  // The checksum follows the body.
  if (frame.size() <= countAt || frame.size() <= bodyAt + frame[countAt]) {
    return std::nullopt;
  }
  return frame.subspan(bodyAt, frame[countAt]);
}

std::optional<ByteView> GetReplyBody(ByteView frame) {
  const auto body = GetBody(frame);
  // The body is tested first because an empty frame has no delimiter to read.
  const bool isReply =
      body && body->size() >= kStatusSize && (frame[0] & kFrameTypeMask) == kSlaveToMaster;
  return isReply ? body : std::nullopt;
}

std::optional<ByteView> GetShortReplyBody(ByteView frame) {
  const auto body = GetReplyBody(frame);
  return body && !(frame[0] & (kLongAddressFlag | kExpansionMask)) ? body : std::nullopt;
}

}  // namespace

std::uint8_t HartChecksum(ByteView bytes) {
  // Over a frame that includes its checksum the result is 0, which is what HartChecksumValid
  // tests. It is also 0 for no bytes at all, so validity alone does not prove that there is a
  // frame.
  return std::accumulate(bytes.begin(), bytes.end(), std::uint8_t{0}, std::bit_xor<std::uint8_t>());
}

std::optional<Bytes> BuildHartRequest(std::uint8_t command, ByteView data,
                                      const std::optional<HartLongAddress>& longAddress) {
  // The count is a single byte; 256 would be written as 0.
  if (data.size() > kMaxByteCount) {
    return std::nullopt;
  }
  Bytes frame;
  if (longAddress && command != kReadUniqueIdentifier) {
    frame.push_back(kMasterToSlave | kLongAddressFlag);
    frame.insert(frame.end(), longAddress->begin(), longAddress->end());
  } else {
    frame.push_back(kMasterToSlave);
    frame.push_back(kPollingAddress);
  }
  frame.push_back(command);
  frame.push_back(static_cast<std::uint8_t>(data.size()));
  frame.insert(frame.end(), data.begin(), data.end());
  // Covers all bytes so far, from the delimiter on. Command 0 without data becomes 02 00 00 00 02.
  frame.push_back(HartChecksum(frame));
  return frame;
}

bool IsHartFrameComplete(ByteView frame) { return GetBody(frame).has_value(); }

std::optional<HartReply> ParseHartReply(ByteView frame) {
  const auto body = GetReplyBody(frame);
  if (!body || !HartChecksumValid(frame)) {
    return std::nullopt;
  }
  // GetReplyBody has made sure of both status bytes; the data may be empty.
  return HartReply{(*body)[0], (*body)[1], Bytes(body->begin() + kStatusSize, body->end())};
}

bool IsHartAck(ByteView frame) {
  const auto body = GetShortReplyBody(frame);
  return body && !(body->front() & kCommunicationErrorFlag);
}

ByteView HartShortFrameData(ByteView frame) {
  // Looks at neither the checksum nor the communication error flag; ParseHartIdentification tests
  // both itself.
  const auto body = GetShortReplyBody(frame);
  return body ? body->subspan(kStatusSize) : ByteView();
}

std::optional<HartIdentification> ParseHartIdentification(ByteView frame) {
  const ByteView data = HartShortFrameData(frame);
  if (!HartChecksumValid(frame) || !IsHartAck(frame) || data.size() < kIdentificationSize) {
    return std::nullopt;
  }
  // The long address carries only the low six bits of the manufacturer, with the master flag on
  // top: 0x26 becomes 0xA6, and 0xE0 becomes 0xA0. The manufacturer field keeps the whole byte.
  const std::uint8_t first = (data[kManufacturerAt] & kManufacturerMask) | kPrimaryMasterFlag;
  return HartIdentification{data[kManufacturerAt],
                            data[kDeviceTypeAt],
                            {first, data[kDeviceTypeAt], data[kDeviceIdAt], data[kDeviceIdAt + 1],
                             data[kDeviceIdAt + 2]}};
}
