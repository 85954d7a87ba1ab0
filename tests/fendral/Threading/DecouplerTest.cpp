#include <optional>

#include "fendral/Threading/InvokeDecoupler.h"
#include "fendral/Threading/MessageDecoupler.h"
#include "fendral/Threading/Threads.h"
#include "tests/fendral/Expectations.h"
#include "tests/fendral/FakeDtm.h"
#include "tests/fendral/LogCapture.h"

namespace {

class MessageDecouplerTest : public testing::Test, public IDecoupledMessages, public CallRecord {
 protected:
  void SetUp() override {
    decoupler_.emplace().Create(this);
    window_ = decoupler_->GetWindow();
  }

  void ProcessDecoupledMessage(const _bstr_t& invokeId) override { Record("Call", invokeId); }
  // As a DTM does, it takes the decoupler with it.
  void AsynchronousReleaseDTM() override {
    Record("Release", IsWindow(window_));
    decoupler_.reset();
  }

  std::optional<CMessageDecoupler> decoupler_;
  HWND window_ = nullptr;
};

TEST_F(MessageDecouplerTest, RunsRequestsLaterAndInOrderAndEndsWithTheRelease) {
  EXPECT_TRUE(decoupler_->PostDecoupledCall(L"a"));
  EXPECT_TRUE(decoupler_->PostDecoupledCall(L"b"));
  EXPECT_TRUE(decoupler_->PostClose());
  decoupler_->PostDecoupledCall(L"too late");
  EXPECT_EQ(GetCalls(), Calls{});

  PumpMessages();
  EXPECT_EQ(GetCalls(), (Calls{"Call(a)", "Call(b)", "Release(0)"}));
}

TEST_F(MessageDecouplerTest, HoldsTheReleaseBackWhileAnEarlierRequestIsStillRunning) {
  onCall = [&](const std::string& call) {
    if (call == "Call(a)") {
      decoupler_->PostClose();
      PumpMessages();
      Record("Posted", decoupler_->PostDecoupledCall(L"b"));
    }
  };
  decoupler_->PostDecoupledCall(L"a");
  PumpMessages();
  EXPECT_EQ(GetCalls(), (Calls{"Call(a)", "Posted(0)", "Release(0)"}));
}

TEST_F(MessageDecouplerTest, IgnoresMessagesFromStrangers) {
  for (const UINT message : {WM_CLOSE, 0x8063, 0x8064, 0x8065}) {
    SendMessageW(window_, message, 1, 1);
  }
  EXPECT_TRUE(IsWindow(window_));

  decoupler_.reset();
  EXPECT_FALSE(IsWindow(window_));
  EXPECT_EQ(GetCalls(), Calls{});
}

class FailingFunction : public IDecoupledFunctionObject {
 public:
  explicit FailingFunction(HANDLE deleted) : deleted_(deleted) {}
  ~FailingFunction() override { SetEvent(deleted_); }

  void Execute() override {
    // S_FALSE says that the thread has its apartment already.
    const HRESULT apartment = CoInitialize(nullptr);
    CoUninitialize();
    throw _bstr_t(apartment == S_FALSE && GetCurrentThreadId() != maker_ ? L"decoupled" : L"wrong");
  }

 private:
  const HANDLE deleted_;
  const DWORD maker_ = GetCurrentThreadId();
};

TEST(InvokeDecouplerTest, RunsInAnApartmentOfItsOwnAndLogsAFailure) {
  const LogCapture log;
  const com::UniqueHandle deleted = CreateManualResetEvent();
  ASSERT_TRUE(CInvokeDecoupler::Invoke(std::make_unique<FailingFunction>(deleted.get())));
  ASSERT_EQ(WaitWithMessageLoop(deleted.get(), 30'000), WAIT_OBJECT_0);
  EXPECT_TRUE(log.Contains(LogLevel::Error, "decoupled"));
}

TEST(InvokeDecouplerTest, AnswersFalseWithoutAnObjectOrAThread) {
  EXPECT_FALSE(CInvokeDecoupler::Invoke(nullptr));

  const com::UniqueHandle deleted = CreateManualResetEvent();
  RefuseThreadsForTesting(true);
  EXPECT_FALSE(CInvokeDecoupler::Invoke(std::make_unique<FailingFunction>(deleted.get())));
  RefuseThreadsForTesting(false);
  EXPECT_EQ(WaitForSingleObject(deleted.get(), 0), WAIT_OBJECT_0);
}

}  // namespace
