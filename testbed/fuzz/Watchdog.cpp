#include "testbed/fuzz/Watchdog.h"

#include <atomic>
#include <csignal>
#include <cstdio>

namespace testbed {
namespace {

constexpr DWORD kLimitMs = 90'000;

std::atomic<const char*> currentKind = "none";
std::atomic<std::uint32_t> currentSeed;
std::atomic<std::uint32_t> currentIndex;

// Sees a fault before any handler does: Windows swallows those in some callbacks, and COM those in
// calls between apartments.
LONG WINAPI OnException(EXCEPTION_POINTERS* exception) noexcept {
  constexpr DWORD kFacilityAndSeverity = 0xFFFF0000;
  constexpr DWORD kSystemError = 0xC0000000;
  const EXCEPTION_RECORD& record = *exception->ExceptionRecord;
  if ((record.ExceptionCode & kFacilityAndSeverity) == kSystemError) {
    char reason[64];
    std::snprintf(reason, sizeof reason, "Crash 0x%08lX at %p", record.ExceptionCode,
                  record.ExceptionAddress);
    Watchdog::Fail(reason);
  }
  return EXCEPTION_CONTINUE_SEARCH;
}

}  // namespace

Watchdog::Watchdog()
    : progress_(CreateEventW(nullptr, FALSE, FALSE, nullptr)),
      stop_(CreateEventW(nullptr, TRUE, FALSE, nullptr)),
      crashHandler_(AddVectoredExceptionHandler(TRUE, OnException)),
      thread_(&Watchdog::Watch, this) {
  // The libraries share the C runtime with this program, so their std::terminate ends here too.
  std::signal(SIGABRT, [](int) { Fail("Aborted"); });
}

Watchdog::~Watchdog() {
  SetEvent(stop_.get());
  thread_.join();
}

void Watchdog::Begin(const char* kind, std::uint32_t seed, std::uint32_t index) {
  currentKind = kind;
  currentSeed = seed;
  currentIndex = index;
  SetEvent(progress_.get());
}

void Watchdog::Fail(const char* reason) {
  std::fprintf(stderr, "Failed: %s (kind %s, seed %u, index %u)\n", reason, currentKind.load(),
               currentSeed.load(), currentIndex.load());
  std::fflush(stderr);
  TerminateProcess(GetCurrentProcess(), 1);
  __builtin_unreachable();
}

void Watchdog::Watch() noexcept {
  const HANDLE events[] = {stop_.get(), progress_.get()};
  while (const DWORD woken = WaitForMultipleObjects(2, events, FALSE, kLimitMs)) {
    if (woken == WAIT_TIMEOUT) {
      Fail("Hang");
    }
  }
}

}  // namespace testbed
