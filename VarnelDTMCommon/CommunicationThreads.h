// Starts the job handler's workers, and stops them on a thread of its own. Only the frame's thread
// uses this class.
//
// The workers and the stop thread call into the frame, which may call back from inside such a call.
// So every wait here pumps, is skipped when it is recognised as a wait for the caller, and has a
// limit for when it is not. The frame may even release the whole DTM from inside the stop thread's
// notice; by then that thread needs nothing of the DTM any more.
#pragma once

#include <chrono>
#include <functional>
#include <memory>

#include "fendral/Jobs/JobHandlerBase.h"

class CCommunicationThreads {
 public:
  // Runs on the stop thread once the workers have ended. It must not refer to the DTM.
  using Notice = std::function<void()>;

  enum class StopProgress { NotStarted, UnderWay, Done };

  // How long a stop is awaited for the workers: longer than the slowest exchange with the
  // controller.
  static constexpr std::chrono::milliseconds kStopWait = std::chrono::seconds(45);

  // A test may wait less.
  explicit CCommunicationThreads(CJobHandlerBase& jobHandler,
                                 std::chrono::milliseconds stopWait = kStopWait)
      : jobHandler_(jobHandler), stopWait_(stopWait) {}

  // Only after a Stop that answered true.
  void Start();
  // From Start until a stop has begun.
  bool IsRunning() const { return running_; }

  // Does not wait. The notice is given only after the answer UnderWay; requests for the same stop
  // share one.
  StopProgress BeginStop(Notice notice);

  // Begins a stop if need be, and waits for it as far as that is possible. Answers whether no
  // thread uses the DTM any more.
  bool Stop();

 private:
  class StopThread;

  CJobHandlerBase& jobHandler_;
  const std::chrono::milliseconds stopWait_;
  bool running_ = false;
  std::shared_ptr<StopThread> lastStop_;
};
