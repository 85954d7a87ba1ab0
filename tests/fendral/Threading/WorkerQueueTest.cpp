#include <memory>
#include <stdexcept>

#include "fendral/Threading/WorkerQueue.h"
#include "tests/support/Testing.h"

namespace {

using Item = std::unique_ptr<int>;

struct IsEven : Threading::CPredicateBase<Item> {
  bool Evaluate(const Item& item) const override { return *item % 2 == 0; }
};

class WorkerQueue : public testing::Test {
 protected:
  // The handler stays inside the item 0 until it is let go, and throws for a negative item.
  void Start() {
    queue_.Start([this](Item& item) {
      if (*item == 0) {
        SetEvent(entered_.get());
        WaitForSingleObject(letGo_.get(), INFINITE);
      } else if (*item < 0) {
        throw std::runtime_error("refused");
      } else {
        served_.push_back(*item);
      }
    });
  }

  bool Add(int value) { return queue_.Enqueue(std::make_unique<int>(value)); }

  void StartBusy() {
    Start();
    ASSERT_TRUE(Add(0));
    ASSERT_EQ(WaitForSingleObject(entered_.get(), 30'000), WAIT_OBJECT_0);
  }

  const com::UniqueHandle entered_ = CreateManualResetEvent();
  const com::UniqueHandle letGo_ = CreateManualResetEvent();
  std::vector<int> served_;
  Threading::CWorkerQueue<Item> queue_;
};

TEST_F(WorkerQueue, AcceptsOnlyWhileRunningAndServesEverythingInOrderBeforeItStops) {
  EXPECT_FALSE(Add(9));
  for (int round = 0; round < 2; ++round) {
    Start();
    EXPECT_TRUE(Add(1) && Add(-1) && Add(2));
    queue_.SetRunning(false);
    EXPECT_FALSE(Add(9));
    queue_.Stop(round == 0);
    EXPECT_FALSE(Add(9));
  }
  EXPECT_EQ(served_, (std::vector{1, 2, 1, 2}));
}

TEST_F(WorkerQueue, PausedQueueKeepsItsItemsForRemoval) {
  StartBusy();
  EXPECT_TRUE(Add(1));
  queue_.Pause(true);
  EXPECT_FALSE(queue_.IsPaused());  // the wait gave up on the item in progress
  EXPECT_TRUE(Add(2) && Add(3) && Add(4));

  SetEvent(letGo_.get());
  for (int attempt = 0; attempt < 300 && !queue_.IsPaused(); ++attempt) {
    queue_.Pause(true);
  }
  ASSERT_TRUE(queue_.IsPaused());
  EXPECT_EQ(queue_.RemoveIf(Threading::CPredicateBase<Item>()), 0u);
  EXPECT_EQ(queue_.RemoveIf(IsEven()), 2u);
  queue_.Stop(false);
  EXPECT_EQ(served_, (std::vector{1, 3}));
}

TEST_F(WorkerQueue, FirstItemOfAnEmptyQueueLiftsAPause) {
  Start();
  queue_.Pause(true);
  EXPECT_TRUE(Add(0));
  EXPECT_EQ(WaitForSingleObject(entered_.get(), 30'000), WAIT_OBJECT_0);
  SetEvent(letGo_.get());
}

TEST_F(WorkerQueue, TwoThreadsMayStopItAtOnce) {
  StartBusy();
  EXPECT_TRUE(Add(1));
  const Thread other = StartThread([&] { queue_.Stop(false); });
  SetEvent(letGo_.get());
  queue_.Stop(true);
  EXPECT_EQ(served_, std::vector{1});
  EXPECT_EQ(WaitForSingleObject(other.handle.get(), 30'000), WAIT_OBJECT_0);
}

TEST_F(WorkerQueue, StaysIdleWhenNoThreadCanBeStarted) {
  RefuseThreadsForTesting(true);
  EXPECT_THROW(Start(), std::runtime_error);
  RefuseThreadsForTesting(false);
  EXPECT_FALSE(Add(1));
}

}  // namespace
