// Ends the process when an input crashes or hangs it, and says first which input that was. There is
// one at a time.
#pragma once

#include <cstdint>
#include <thread>

#include "platform/com/Scoped.h"

namespace testbed {

class Watchdog {
 public:
  Watchdog();
  ~Watchdog();

  // Starts the time limit anew. The kind must be a literal.
  void Begin(const char* kind, std::uint32_t seed, std::uint32_t index);

  // Names the current input too. Nothing is cleaned up, because that could hang as well.
  [[noreturn]] static void Fail(const char* reason);

 private:
  void Watch() noexcept;

  const com::UniqueHandle progress_;
  const com::UniqueHandle stop_;
  const com::Unique<void*, RemoveVectoredExceptionHandler> crashHandler_;
  std::thread thread_;
};

}  // namespace testbed
