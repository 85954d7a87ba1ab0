// What the testbed's programs share.
#pragma once

#include <cstdio>
#include <span>
#include <stdexcept>

#include "platform/com/Scoped.h"
#include "platform/com/Text.h"

namespace testbed {

using ProgramArguments = std::span<wchar_t*>;

// The body of wmain. Runs the work in a single-threaded apartment, with the arguments that follow
// the program's name, and tells why it failed.
inline int RunProgram(int count, wchar_t** arguments, void (*work)(ProgramArguments)) {
  const com::Apartment apartment;
  try {
    work({arguments + 1, arguments + count});
    return 0;
  } catch (const std::exception& error) {
    std::fprintf(stderr, "Failed: %s\n", error.what());
  } catch (const _com_error& error) {
    std::fprintf(stderr, "Failed: COM error 0x%08lX\n", error.Error());
  }
  return 1;
}

// Prints one line of progress.
inline void Say(const char* step, com::TextView outcome) {
  std::printf("%-14s%s\n", step, com::Narrow(outcome).c_str());
  std::fflush(stdout);
}

inline void Require(bool condition, const char* failure) {
  if (!condition) {
    throw std::runtime_error(failure);
  }
}

}  // namespace testbed
