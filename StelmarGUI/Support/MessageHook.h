// A hook that sees a range of messages as they are taken from the installing thread's queue.
#pragma once

#include <windows.h>

#include "platform/com/Error.h"

// Each thread installs and removes its own. The handler may change the message, and may remove the
// hook.
template <void (*Handler)(MSG&), UINT kFirst, UINT kLast>
class MessageHook {
 public:
  // Answers whether the hook is in place.
  static bool Install() {
    if (!hook_) {
      hook_ = SetWindowsHookExW(WH_GETMESSAGE, Procedure, nullptr, GetCurrentThreadId());
    }
    return hook_ != nullptr;
  }

  static void Remove() {
    if (hook_) {
      UnhookWindowsHookEx(hook_);
      hook_ = nullptr;
    }
  }

 private:
  static LRESULT CALLBACK Procedure(int code, WPARAM removal, LPARAM lParam) noexcept {
    auto* message = reinterpret_cast<MSG*>(lParam);
    if (code >= 0 && (removal & PM_REMOVE) && message->message >= kFirst &&
        message->message <= kLast) {
      com::Attempt([&] { Handler(*message); });
    }
    return CallNextHookEx(nullptr, code, removal, lParam);
  }

  static inline thread_local HHOOK hook_ = nullptr;
};
