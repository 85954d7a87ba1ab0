// The chance behind one input. It depends on the seed and the input's index alone, so any input can
// be made again without those before it. Never draw twice in one expression: the order is open.
#pragma once

#include <cstdint>
#include <iterator>

namespace testbed {

class Random {
 public:
  Random(std::uint32_t seed, std::uint32_t index) : state_(std::uint64_t{seed} << 32 | index) {}

  // From 0 to count - 1.
  std::size_t Below(std::size_t count) { return Next() % count; }
  bool OneIn(std::size_t count) { return Below(count) == 0; }
  std::uint8_t Byte() { return static_cast<std::uint8_t>(Next()); }
  auto Pick(const auto& choices) { return choices[Below(std::size(choices))]; }

 private:
  // SplitMix64.
  std::uint64_t Next() {
    std::uint64_t value = state_ += 0x9E3779B97F4A7C15;
    value = (value ^ value >> 30) * 0xBF58476D1CE4E5B9;
    value = (value ^ value >> 27) * 0x94D049BB133111EB;
    return value ^ value >> 31;
  }

  std::uint64_t state_;
};

}  // namespace testbed
