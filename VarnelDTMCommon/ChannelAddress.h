// Where a HART channel sits in the controller, and what is known of the device behind it.
#pragma once

#include <array>
#include <cstdint>
#include <optional>

using HartLongAddress = std::array<std::uint8_t, 5>;

struct ChannelPosition {
  std::uint8_t rack = 0;
  std::uint8_t slot = 0;
  std::uint8_t channel = 0;
};

struct ChannelAddress {
  ChannelPosition position;
  // Learned by a connect and never forgotten. Only the execute thread touches it.
  std::optional<HartLongAddress> longAddress;
};
