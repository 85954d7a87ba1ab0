/*
 * Runs one thread that serves items until it is told to stop. Callers change flags under the lock
 * and wake the condition variable; the thread rereads the flags in WaitForWork between items, so
 * an item in progress is not interrupted.
 */
#include "fendral/Threading/Worker.h"

#include <optional>
#include <stdexcept>

#include "fendral/Base/CatchLadders.h"

namespace Threading {

void CWorker::StartServing(std::function<void()> serveNext, std::function<void()> beforeEnd) {
  // The new thread blocks on this lock in WaitForWork until the fields below are set.
  const CAutoLock lock(lock_);
  if (thread_) {
    return;
  }
  auto thread = std::make_shared<Thread>();
  *thread = StartThread([this, serveNext = std::move(serveNext), beforeEnd = std::move(beforeEnd)] {
    WorkerThread(serveNext, beforeEnd);
  });
  if (!thread->handle) {
    throw std::runtime_error("CWorkerQueue: Thread creation failed!");
  }
  thread_ = std::move(thread);
  running_ = true;
  pauseRequested_ = false;
}

void CWorker::Stop(bool pumpMessages) noexcept {
  CAutoLock lock(lock_);
  const std::shared_ptr<Thread> thread = thread_;
  if (!thread) {
    return;
  }
  stopping_ = true;
  WakeConditionVariable(&changed_);
  // The worker needs the lock to drain its queue, so the wait happens outside it.
  lock.Unlock();

  if (thread->id == GetCurrentThreadId()) {
    return;
  }
  // A pumped wait that fails falls back to a plain one.
  if (!pumpMessages || WaitWithMessageLoop(thread->handle.get()) != WAIT_OBJECT_0) {
    WaitForSingleObject(thread->handle.get(), INFINITE);
  }

  // Another caller may have finished first, and may even have started the next thread.
  const CAutoLock again(lock_);
  if (thread_ == thread) {
    thread_.reset();
    stopping_ = false;
  }
}

void CWorker::SetRunning(bool running) {
  const CAutoLock lock(lock_);
  running_ = running;
}

void CWorker::Pause(bool wait) {
  CAutoLock lock(lock_);
  pauseRequested_ = true;
  WakeConditionVariable(&changed_);
  const bool hasThread = thread_ != nullptr;
  lock.Unlock();
  if (wait && hasThread) {
    PumpBrieflyUntil([this] { return IsPaused(); });
  }
}

void CWorker::Resume() {
  const CAutoLock lock(lock_);
  pauseRequested_ = false;
  paused_ = false;
  WakeConditionVariable(&changed_);
}

bool CWorker::IsPaused() const {
  const CAutoLock lock(lock_);
  return paused_;
}

void CWorker::WorkerThread(const std::function<void()>& serveNext,
                           const std::function<void()>& beforeEnd) {
  std::optional<com::Apartment> apartment;
  if (initializeCom_) {
    apartment.emplace();
  }
  while (WaitForWork()) {
    // An item that throws is logged and does not end the loop.
    RunLogged({}, serveNext);
  }
  if (beforeEnd) {
    beforeEnd();
  }
}

bool CWorker::WaitForWork() {
  CAutoLock lock(lock_);
  while (true) {
    // Stopping overrides a pause; otherwise a paused worker would never end and Stop would wait
    // forever.
    paused_ = pauseRequested_ && !stopping_;
    // Work comes before the check for stopping, so queued items are still served.
    if (!paused_ && HasWork()) {
      return true;
    }
    if (stopping_) {
      return false;
    }
    lock.Wait(changed_);
  }
}

}  // namespace Threading
