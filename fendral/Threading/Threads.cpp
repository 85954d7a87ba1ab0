#include "fendral/Threading/Threads.h"

#include <process.h>

#include <atomic>
#include <memory>
#include <optional>

#include "fendral/Base/CatchLadders.h"
#include "platform/com/Error.h"

namespace {

using Body = std::function<void()>;

std::atomic<bool> threadsRefused = false;

unsigned __stdcall RunBody(void* argument) noexcept {
  const std::unique_ptr<Body> body(static_cast<Body*>(argument));
  RunLogged({}, *body);
  return 0;
}

// Holds a quit message back until the pumping is over; posted again at once, it would wake every
// wait and keep the pump spinning.
class MessagePump {
 public:
  ~MessagePump() {
    if (exitCode_) {
      PostQuitMessage(*exitCode_);
    }
  }

  // Answers false when no message was waiting.
  bool DispatchNext() {
    MSG message;
    if (!PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
      return false;
    }
    if (message.message == WM_QUIT) {
      exitCode_ = static_cast<int>(message.wParam);
    } else if (!IsInput(message.message)) {
      TranslateMessage(&message);
      DispatchMessageW(&message);
    }
    return true;
  }

 private:
  static bool IsInput(UINT message) {
    constexpr UINT kLastKeyMessage = 0x108;
    return (message >= WM_KEYFIRST && message <= kLastKeyMessage) ||
           (message >= WM_MOUSEFIRST && message <= WM_MOUSEWHEEL);
  }

  std::optional<int> exitCode_;
};

// The time limit counts from the start, which is a tick count.
DWORD WaitForAny(std::span<const HANDLE> handles, DWORD start, DWORD timeout) {
  const auto remaining = [&]() -> DWORD {
    return timeout == INFINITE ? INFINITE : timeout - std::min(timeout, GetTickCount() - start);
  };
  const auto count = static_cast<DWORD>(handles.size());
  MessagePump pump;
  while (true) {
    const DWORD result = MsgWaitForMultipleObjectsEx(count, handles.data(), remaining(),
                                                     QS_ALLINPUT, MWMO_INPUTAVAILABLE);
    if (result != WAIT_OBJECT_0 + count) {
      return result;
    }
    // One message for each look at the handles, so that a stream of them cannot prolong the wait.
    pump.DispatchNext();
    if (remaining() == 0) {
      return WAIT_TIMEOUT;
    }
  }
}

}  // namespace

Thread StartThread(std::function<void()> body) {
  if (threadsRefused) {
    return {};
  }
  auto argument = std::make_unique<Body>(std::move(body));
  unsigned id = 0;
  const auto handle = _beginthreadex(nullptr, 0, RunBody, argument.get(), 0, &id);
  if (handle != 0) {
    argument.release();  // the thread's now
  }
  return {com::UniqueHandle(reinterpret_cast<HANDLE>(handle)), id};
}

void RefuseThreadsForTesting(bool refuse) { threadsRefused = refuse; }

com::UniqueHandle CreateManualResetEvent() {
  com::UniqueHandle event(CreateEventW(nullptr, TRUE, FALSE, nullptr));
  com::Check(event ? S_OK : E_OUTOFMEMORY);
  return event;
}

void PumpMessages() {
  MessagePump pump;
  while (pump.DispatchNext()) {
  }
}

DWORD WaitWithMessageLoop(std::span<const HANDLE> handles, bool waitAll, DWORD timeout) {
  const DWORD start = GetTickCount();
  if (!waitAll) {
    return WaitForAny(handles, start, timeout);
  }
  // One after the other: Windows' own wait for all would need a message to arrive as well.
  for (const HANDLE& handle : handles) {
    if (const DWORD result = WaitForAny({&handle, 1}, start, timeout); result != WAIT_OBJECT_0) {
      return result;
    }
  }
  return WAIT_OBJECT_0;
}

bool PumpBrieflyUntil(const std::function<bool()>& condition) {
  constexpr DWORD kLimit = 100;
  constexpr DWORD kStep = 10;
  const DWORD start = GetTickCount();
  while (!condition()) {
    if (GetTickCount() - start > kLimit) {
      return false;
    }
    PumpMessages();
    Sleep(kStep);
  }
  return true;
}
