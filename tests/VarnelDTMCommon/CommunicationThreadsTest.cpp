#include "VarnelDTMCommon/CommunicationThreads.h"
#include "tests/fendral/Jobs/TestJobHandler.h"
#include "tests/support/Testing.h"

namespace {

using namespace std::chrono_literals;

// The notice runs on the stop thread itself, as it does for a frame whose objects take calls on any
// thread: nothing holds it up until the release waits.
TEST(CommunicationThreads, AReleaseIsRefusedUntilTheNoticeOfTheStopHasBeenGiven) {
  TestJobHandler jobHandler;
  CCommunicationThreads threads(jobHandler, 5s, 100ms);
  threads.Start();
  const com::UniqueHandle noticeMayEnd = CreateManualResetEvent();
  std::atomic<bool> given = false;
  ASSERT_EQ(threads.BeginStop([&] {
    WaitForSingleObject(noticeMayEnd.get(), 10'000);
    given = true;
  }),
            CCommunicationThreads::StopProgress::UnderWay);

  EXPECT_FALSE(threads.StopForRelease());
  EXPECT_FALSE(given);
  SetEvent(noticeMayEnd.get());
  EXPECT_TRUE(threads.StopForRelease());
  EXPECT_TRUE(given);
}

}  // namespace
