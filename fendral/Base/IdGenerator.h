// Identifiers, for any thread.
#pragma once

#include <atomic>
#include <cstdint>

#include "platform/com/Text.h"

class CIdGenerator {
 public:
  // Draws from the one counter of the process.
  CIdGenerator();
  explicit CIdGenerator(std::atomic<std::uint32_t>& counter) : counter_(counter) {}

  // Never 0. Numbers come again after the counter has wrapped.
  std::uint32_t GetId();

  // 36 characters in lower case, without braces.
  static _bstr_t GetUuidString();

 private:
  std::atomic<std::uint32_t>& counter_;
};
