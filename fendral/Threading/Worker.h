// The thread behind a CWorkerQueue, with everything that does not depend on the kind of item.
#pragma once

#include <functional>
#include <memory>

#include "fendral/Threading/AutoLock.h"
#include "fendral/Threading/Threads.h"

namespace Threading {

class CWorker {
 public:
  // Refuses new items, lets the thread serve those that are queued, and waits for its end. Pump if
  // the handler may call into the waiting thread's apartment. It may be called again meanwhile,
  // from another thread or from a message that it pumps. On the worker thread it does not wait.
  void Stop(bool pumpMessages) noexcept;

  // Accepts or refuses new items; the thread goes on serving.
  void SetRunning(bool running);

  // The thread stops before its next item. A waiting caller pumps for about 100 ms at most.
  void Pause(bool wait);
  void Resume();
  bool IsPaused() const;

 protected:
  explicit CWorker(bool initializeCom) : initializeCom_(initializeCom) {}
  virtual ~CWorker() = default;

  void StartServing(std::function<void()> serveNext, std::function<void()> beforeEnd);

  // Both are called under the lock.
  bool IsAccepting() const { return thread_ && running_ && !stopping_; }
  virtual bool HasWork() const = 0;

  CCriticalSection lock_;

 private:
  void WorkerThread(const std::function<void()>& serveNext, const std::function<void()>& beforeEnd);
  // Answers false when the thread is to end.
  bool WaitForWork();

  const bool initializeCom_;
  CONDITION_VARIABLE changed_ = CONDITION_VARIABLE_INIT;
  std::shared_ptr<Thread> thread_;  // shared with those who wait for it
  bool running_ = false;
  bool stopping_ = false;
  bool pauseRequested_ = false;
  bool paused_ = false;
};

}  // namespace Threading
