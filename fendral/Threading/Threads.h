// Starting threads, and waiting without blocking the calls that other threads make into the
// waiting thread's apartment.
#pragma once

#include <windows.h>

#include <functional>
#include <span>

#include "platform/com/Scoped.h"

struct Thread {
  com::UniqueHandle handle;  // null when the thread could not be started
  DWORD id = 0;
};

// What the body throws is logged. The body is destroyed on the new thread.
Thread StartThread(std::function<void()> body);

// Lets a test make every start fail, as on a machine that is out of resources.
void RefuseThreadsForTesting(bool refuse);

// An unnamed event, not yet set. Raises a COM error when it cannot be created.
com::UniqueHandle CreateManualResetEvent();

inline void CloseStoredHandle(com::UniqueHandle& holder) { holder.reset(); }

// Dispatches the messages that wait for the calling thread and drops keyboard and mouse input. A
// quit message is posted again, for the host's own loop.
void PumpMessages();

// Waits for the handles and pumps meanwhile. Answers as WaitForMultipleObjects does.
DWORD WaitWithMessageLoop(std::span<const HANDLE> handles, bool waitAll, DWORD timeout);

inline DWORD WaitWithMessageLoop(HANDLE handle, DWORD timeout = INFINITE) {
  return WaitWithMessageLoop({&handle, 1}, false, timeout);
}

// Pumps until the condition holds, for little more than 100 ms. Answers whether it does.
bool PumpBrieflyUntil(const std::function<bool()>& condition);
