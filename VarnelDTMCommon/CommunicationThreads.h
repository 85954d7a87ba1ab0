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

  // How long one wait for a stop awaits the workers, and then the notice. Each bounds a wait, not
  // the stop, which first runs every queued connect and scan to its end.
  static constexpr std::chrono::milliseconds kStopWait = std::chrono::seconds(45);
  static constexpr std::chrono::milliseconds kNoticeWait = std::chrono::seconds(5);

  // A test may wait less.
  explicit CCommunicationThreads(CJobHandlerBase& jobHandler,
                                 std::chrono::milliseconds stopWait = kStopWait,
                                 std::chrono::milliseconds noticeWait = kNoticeWait)
      : jobHandler_(jobHandler), stopWait_(stopWait), noticeWait_(noticeWait) {}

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
  // The same, but answers whether the stop has ended, its notice given; a caller inside that notice
  // counts it as given.
  bool StopForRelease();

 private:
  class StopThread;

  CJobHandlerBase& jobHandler_;
  const std::chrono::milliseconds stopWait_;
  const std::chrono::milliseconds noticeWait_;
  bool running_ = false;
  std::shared_ptr<StopThread> lastStop_;
};
