#include "testbed/SimulatedDevice.h"

#include <algorithm>
#include <bit>
#include <optional>

namespace testbed {
namespace {

constexpr std::uint8_t kShortRequest = 0x02;
constexpr std::uint8_t kLongRequest = 0x82;
constexpr std::uint8_t kReplyFlag = 0x04;
// Clears the master and burst flags of an address.
constexpr std::uint8_t kAddressMask = 0x3F;
constexpr std::uint8_t kSuccess = 0;
constexpr std::uint8_t kNotImplemented = 64;
constexpr std::uint8_t kNoFaults = 0;
constexpr float kLoopCurrent = 12.0f;

enum Command { kReadIdentity = 0, kReadPrimaryVariable = 1, kReadDynamicVariables = 3 };

void AppendFloat(Bytes& bytes, float value) {
  const auto stored = std::bit_cast<std::array<std::uint8_t, sizeof value>>(value);
  bytes.insert(bytes.end(), stored.rbegin(), stored.rend());
}

// The delimiter and address of a request to the device, without the master and burst flags.
Bytes GetOwnPrefix(const SimulatedDevice& device, bool longForm) {
  if (!longForm) {
    return {kShortRequest, 0};
  }
  const auto& id = device.deviceId;
  const std::uint8_t first = device.manufacturer & kAddressMask;
  return {kLongRequest, first, device.deviceType, id[0], id[1], id[2]};
}

std::optional<Bytes> Execute(const SimulatedDevice& device, std::uint8_t command) {
  Bytes data;
  switch (command) {
    case kReadIdentity:
      // The numbers are the expansion code; then preambles, four revisions and flags.
      data = {254, device.manufacturer, device.deviceType, 5, 5, 1, 1, 8, 0};
      data.insert(data.end(), device.deviceId.begin(), device.deviceId.end());
      return data;
    case kReadDynamicVariables:
      AppendFloat(data, kLoopCurrent);
      [[fallthrough]];
    case kReadPrimaryVariable:
      data.push_back(device.unit);
      AppendFloat(data, device.processValue);
      return data;
    default:
      return std::nullopt;
  }
}

}  // namespace

std::uint8_t Parity(std::span<const std::uint8_t> bytes) {
  std::uint8_t parity = 0;
  for (const std::uint8_t byte : bytes) {
    parity ^= byte;
  }
  return parity;
}

Bytes SimulatedDevice::Reply(const Bytes& request) const {
  const Bytes prefix = GetOwnPrefix(*this, !request.empty() && request[0] == kLongRequest);
  // The command, the byte count and the checksum follow the address.
  if (request.size() < prefix.size() + 3 || Parity(request) != 0) {
    return {};
  }
  Bytes reply(request.begin(), request.begin() + prefix.size());
  Bytes addressed = reply;
  addressed[1] &= kAddressMask;
  if (addressed != prefix) {
    return {};
  }

  const std::uint8_t command = request[prefix.size()];
  const std::optional<Bytes> result = Execute(*this, command);
  Bytes body = {result ? kSuccess : kNotImplemented, kNoFaults};
  std::ranges::copy(result.value_or(Bytes()), std::back_inserter(body));

  reply[0] |= kReplyFlag;
  reply.push_back(command);
  reply.push_back(static_cast<std::uint8_t>(body.size()));
  reply.insert(reply.end(), body.begin(), body.end());
  reply.push_back(Parity(reply));
  return reply;
}

}  // namespace testbed
