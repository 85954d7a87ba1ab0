// The frames of the HART data link layer, from the delimiter to the checksum. The controller adds
// and strips the preambles.
#pragma once

#include <optional>

#include "VarnelDTMCommon/Bytes.h"
#include "VarnelDTMCommon/ChannelAddress.h"

inline constexpr std::uint8_t kReadUniqueIdentifier = 0;

struct HartReply {
  // The response code, or communication-error flags when the highest bit is set.
  std::uint8_t firstStatus = 0;
  std::uint8_t deviceStatus = 0;
  Bytes data;
};

// What a device tells about itself in its reply to command 0.
struct HartIdentification {
  std::uint8_t manufacturer = 0;
  std::uint8_t deviceType = 0;
  HartLongAddress longAddress{};
};

std::uint8_t HartChecksum(ByteView bytes);
inline bool HartChecksumValid(ByteView frame) { return HartChecksum(frame) == 0; }

// Goes to polling address 0 unless there is a long address; command 0 always does. Nothing when the
// byte count cannot express the size of the data.
std::optional<Bytes> BuildHartRequest(std::uint8_t command, ByteView data,
                                      const std::optional<HartLongAddress>& longAddress);

// Whether the bytes hold all of the frame that their byte count announces.
bool IsHartFrameComplete(ByteView frame);

// Nothing for a frame that is incomplete, damaged, not a slave's reply or without status bytes.
std::optional<HartReply> ParseHartReply(ByteView frame);

// Whether the frame is a slave's reply with a short address, no expansion bytes and no
// communication error.
bool IsHartAck(ByteView frame);
// The data of such a reply, without the checksum; empty when the frame has none.
ByteView HartShortFrameData(ByteView frame);

// Nothing unless the frame is a sound reply in the form of the request, with enough data.
std::optional<HartIdentification> ParseHartIdentification(ByteView frame);
