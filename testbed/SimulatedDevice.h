// A HART field device at polling address 0 that answers commands 0, 1 and 3.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

namespace testbed {

using Bytes = std::vector<std::uint8_t>;

// The checksum of the bytes; 0 for a whole frame that is sound.
std::uint8_t Parity(std::span<const std::uint8_t> bytes);

struct SimulatedDevice {
  std::uint8_t manufacturer = 0;
  std::uint8_t deviceType = 0;
  std::array<std::uint8_t, 3> deviceId{};
  // The primary variable, with the HART code of its unit.
  std::uint8_t unit = 0;
  float processValue = 0;

  // The reply frame; empty when the request is damaged or meant for another device. Any other
  // command gets the response code "not implemented".
  Bytes Reply(const Bytes& request) const;
};

}  // namespace testbed
