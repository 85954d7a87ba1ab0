#include "VarnelDTMCommon/CommunicationThreads.h"

#include "fendral/Threading/LogicalThread.h"
#include "fendral/Threading/Threads.h"

class CCommunicationThreads::StopThread {
 public:
  explicit StopThread(Notice notice) : notice_(std::move(notice)) {}

  // Null when no thread can be started.
  static std::shared_ptr<StopThread> Launch(CJobHandlerBase& jobHandler, Notice notice) {
    const auto stop = std::make_shared<StopThread>(std::move(notice));
    stop->thread_ = StartThread([stop, &jobHandler] { stop->Run(jobHandler); });
    return stop->thread_.handle ? stop : nullptr;
  }

  bool IsDone() const { return WaitForSingleObject(done_.get(), 0) == WAIT_OBJECT_0; }

  // The notice is the last thing that the thread does, so for a caller inside it the stop is over.
  bool HasEnded() const {
    return WaitForSingleObject(thread_.handle.get(), 0) == WAIT_OBJECT_0 ||
           (IsDone() && caller_.IsCurrent());
  }

  // Answers false when it is too late.
  bool AddNotice(Notice notice) {
    const CAutoLock lock(lock_);
    if (IsDone()) {
      return false;
    }
    if (notice) {
      notice_ = std::move(notice);
    }
    return true;
  }

  void Wait(std::chrono::milliseconds workersLimit, std::chrono::milliseconds noticeLimit) const {
    if (!caller_.IsCurrent() &&
        WaitWithMessageLoop(done_.get(), static_cast<DWORD>(workersLimit.count())) ==
            WAIT_OBJECT_0) {
      WaitWithMessageLoop(thread_.handle.get(), static_cast<DWORD>(noticeLimit.count()));
    }
  }

 private:
  void Run(CJobHandlerBase& jobHandler) {
    const com::Apartment apartment;
    const auto calling = caller_.Enter();
    jobHandler.Shutdown();

    CAutoLock lock(lock_);
    const Notice notice = std::exchange(notice_, nullptr);
    // From here on the DTM may be gone.
    SetEvent(done_.get());
    lock.Unlock();
    if (notice) {
      notice();
    }
  }

  CCriticalSection lock_;
  Notice notice_;
  const com::UniqueHandle done_ = CreateManualResetEvent();
  CLogicalThread caller_;
  Thread thread_;
};

void CCommunicationThreads::Start() {
  jobHandler_.Start();
  running_ = true;
}

CCommunicationThreads::StopProgress CCommunicationThreads::BeginStop(Notice notice) {
  if (!running_) {
    const bool underWay = lastStop_ && lastStop_->AddNotice(std::move(notice));
    return underWay ? StopProgress::UnderWay : StopProgress::Done;
  }
  const auto stop = StopThread::Launch(jobHandler_, std::move(notice));
  if (!stop) {
    return StopProgress::NotStarted;
  }
  lastStop_ = stop;
  running_ = false;
  return StopProgress::UnderWay;
}

bool CCommunicationThreads::Stop() {
  // A call that the wait lets through may set communication again.
  do {
    if (BeginStop(nullptr) == StopProgress::NotStarted) {
      return false;
    }
    if (const auto stop = lastStop_; stop && !jobHandler_.IsServingOwnCall()) {
      stop->Wait(stopWait_, noticeWait_);
    }
  } while (running_);
  return !lastStop_ || lastStop_->IsDone();
}

bool CCommunicationThreads::StopForRelease() {
  // The wait for the thread may have ended at its limit, so its answer tells nothing.
  return Stop() && (!lastStop_ || lastStop_->HasEnded());
}
