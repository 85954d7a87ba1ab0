#include "testbed/MessagePump.h"

#include <windows.h>

namespace testbed {
namespace {

constexpr DWORD kLongestSilenceMs = 10;

}  // namespace

bool PumpUntil(const std::function<bool()>& condition, std::chrono::milliseconds limit) {
  const auto deadline = std::chrono::steady_clock::now() + limit;
  while (!condition()) {
    if (std::chrono::steady_clock::now() >= deadline) {
      return false;
    }
    MSG message;
    if (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
      TranslateMessage(&message);
      DispatchMessageW(&message);
    } else if (!condition()) {  // Peeking delivers sent messages.
      MsgWaitForMultipleObjectsEx(0, nullptr, kLongestSilenceMs, QS_ALLINPUT, MWMO_INPUTAVAILABLE);
    }
  }
  return true;
}

}  // namespace testbed
