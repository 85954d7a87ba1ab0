/*
 * Drives a CUIManager with fake controls and a fake DTM that records its calls, and checks what
 * reaches each side. Controls are registered under a key and an invoke id, and updates go through
 * a notification thread that calls back into the test's thread. A test must therefore pump
 * messages, with AwaitUpdates or PumpUntil, before it can expect an update. The fixture starts the
 * manager in SetUp, while the last test leaves its own unstarted to show which calls still work
 * then.
 */
#include "fendral/Functions/FunctionActiveX.h"
#include "fendral/Functions/UIManager.h"
#include "platform/com/Module.h"
#include "testbed/FdtTypeLibrary.h"
#include "tests/fendral/Expectations.h"
#include "tests/fendral/Functions/FakeControl.h"
#include "tests/fendral/LogCapture.h"

namespace {

class UIManagerTest : public testing::Test {
 protected:
  void SetUp() override {
    testbed::EnsureFdtTypeLibrary();
    manager_->Start(&dtm_, &dtm_, {});
  }

  // A test that drops the returned pointer leaves the manager as the only holder of the control,
  // which the lock counts in the shutdown test rely on.
  com::Ptr<FakeControl> Open(const _bstr_t& guiId, const _bstr_t& invokeId) {
    const auto control = com::Make<FakeControl>();
    manager_->RegisterActiveXControl(guiId, invokeId, control->GetUnknown());
    return control;
  }

  // Returns when the notification thread waits for this thread, which has not pumped yet.
  void BlockTheThreadInACall() {
    // Old messages are pumped away first, so that only a new one can end the wait, namely the call
    // from the notification thread. The wait has no handles, so WAIT_OBJECT_0 means that a message
    // arrived, and 30 seconds without one fail the test. A control must be open, or there is
    // nothing to call.
    PumpMessages();
    manager_->NotifyAll(UpdateType::Status, L"under way");
    ASSERT_EQ(MsgWaitForMultipleObjects(0, nullptr, FALSE, 30'000, QS_POSTMESSAGE), WAIT_OBJECT_0);
  }

  FakeDtm dtm_;
  // Declared after dtm_, so it is destroyed first, while the DTM it was started with still exists.
  std::unique_ptr<CUIManager> manager_ = std::make_unique<CUIManager>();
};

TEST_F(UIManagerTest, KnowsAControlByItsKeyAndPerhapsItsFunction) {
  Open(L"Any", L"1");
  // The key is split into the view "One" and the function 5, so it is found for that pair alone
  // and not under its full text. The plain key "Any" is open for function 7 although it names no
  // function.
  Open(L"One.5=FunctionId", L"2");
  EXPECT_TRUE(manager_->IsControlOpen(L"Any", 7));
  EXPECT_FALSE(manager_->IsControlOpen(L"any", 7));
  EXPECT_TRUE(manager_->IsControlOpen(L"One", 5));
  EXPECT_FALSE(manager_->IsControlOpen(L"One", 6));
  EXPECT_FALSE(manager_->IsControlOpen(L"One.5=FunctionId", 5));
}

TEST_F(UIManagerTest, DeliversInOrderToOneOrToAll) {
  const auto first = Open(L"First", L"1");
  // A null control is accepted, and the updates for the others pass it by.
  manager_->RegisterActiveXControl(L"Absent", L"2", nullptr);
  const auto last = Open(L"Last.-1=FunctionId", L"3");
  manager_->Notify(L"Nobody", UpdateType::Explorer, L"lost");
  manager_->Notify(L"Last", UpdateType::Explorer, L"one");
  manager_->NotifyAll(UpdateType::Status, L"all");
  manager_->UnregisterActiveXControl(L"2");
  // Waiting for the last control is enough: the broadcast reaches the first one earlier, so its
  // record is complete by then and can be read without a wait.
  EXPECT_EQ(last->AwaitUpdates(2), (Calls{"OnUpdateUI(3,one)", "OnUpdateUI(1,all)"}));
  EXPECT_EQ(first->GetCalls(), Calls{"OnUpdateUI(1,all)"});
}

TEST_F(UIManagerTest, UnregisteringDropsTheWaitingUpdatesOfThatControlOnly) {
  const auto staying = Open(L"Staying", L"1");
  // With the thread stuck in its call to the first control, what is queued from here on stays
  // queued until this thread pumps again.
  BlockTheThreadInACall();
  const auto leaving = Open(L"Leaving", L"Invoke");
  manager_->NotifyAll(UpdateType::Status, L"waiting");
  dtm_.TakeCalls();

  manager_->UnregisterActiveXControl(L"unknown");
  // Invoke ids match in any letter case, and the DTM is told the id as it was registered. The
  // unknown id before it signals nothing.
  manager_->UnregisterActiveXControl(L"INVOKE");
  EXPECT_EQ(dtm_.GetCalls(), (Calls{"SingalApplicationClosed(Invoke)", "SignalFunctionChanged"}));
  manager_->NotifyAll(UpdateType::Status, L"later");
  // The three are "under way", "waiting" and "later". The other control was only due "waiting",
  // which went with its registration.
  EXPECT_EQ(staying->AwaitUpdates(3).size(), 3u);
  EXPECT_EQ(leaving->GetCalls(), Calls{});
}

TEST_F(UIManagerTest, RefusesAnObjectThatIsNoControl) {
  struct NoControl : com::Object<com::Dual<IUpdateUI>> {
    STDMETHODIMP OnUpdateUI(LONG, VARIANT) noexcept override { return S_OK; }
  };
  EXPECT_ERROR(manager_->RegisterActiveXControl(L"A", L"1", com::Make<NoControl>()->GetUnknown()),
               ErrorCode::RegisterInterfaceFailed);
  EXPECT_FALSE(manager_->HasOpenControls());
}

TEST_F(UIManagerTest, ShutdownAsksOnceToCloseEachControlAndTerminateLetsGoOfTheStubbornOnes) {
  const long objects = com::Module::GetLockCount();
  Open(L"Stubborn", L"1");
  Open(L"Obedient", L"2");
  dtm_.TakeCalls();
  // The DTM obeys by unregistering control 2 from inside the close request, so the manager is
  // re-entered while its Shutdown is still running.
  dtm_.onCall = [&](const std::string& call) {
    if (call == "CloseActiveXRequest(2,0)") {
      manager_->UnregisterActiveXControl(L"2");
    }
  };
  manager_->Shutdown();
  manager_->Shutdown();
  // One object above the starting count is the stubborn control, which the manager still holds
  // after both calls. Only Terminate releases it.
  EXPECT_EQ(com::Module::GetLockCount(), objects + 1);

  manager_->Terminate();
  EXPECT_EQ(com::Module::GetLockCount(), objects);
  EXPECT_EQ(dtm_.GetCalls(), (Calls{"CloseActiveXRequest(1,0)", "CloseActiveXRequest(2,0)",
                                    "SingalApplicationClosed(2)"}));
}

TEST_F(UIManagerTest, TheWaitForTheThreadLetsItsCallIntoTheWaitingThreadFinish) {
  const auto control = Open(L"View", L"1");
  BlockTheThreadInACall();
  // This update is queued behind the call under way and is dropped by Terminate. The call itself
  // must be let in during the wait, or the two threads would wait for each other forever.
  manager_->NotifyAll(UpdateType::Status, L"waiting");
  // Unlike Shutdown, it has no brief waits in which the call could get through by luck.
  manager_->Terminate();
  EXPECT_EQ(control->GetCalls(), Calls{"OnUpdateUI(1,under way)"});
}

TEST_F(UIManagerTest, ShutdownFromInsideAnUpdateDoesNotWaitForItself) {
  const auto control = Open(L"View", L"1");
  // The handler runs on this thread inside a call from the notification thread. Waiting there for
  // that thread to end would never finish, because it is itself waiting for this call to return.
  control->onCall = [&](const std::string&) {
    manager_->Shutdown();
    manager_.reset();
  };
  manager_->NotifyAll(UpdateType::Status, L"last");
  EXPECT_TRUE(testbed::PumpUntil([&] { return !manager_; }));
  // The thread ends by itself, and with it its hold on the control.
  EXPECT_TRUE(testbed::PumpUntil([&] { return (control->AddRef(), control->Release()) == 1; }));
}

TEST_F(UIManagerTest, AFunctionOpensItsControlAndIsUnavailableWhileThatIsOpen) {
  CFunctionActiveX function(7, L"Some.View", manager_.get());
  // Since the DTM refuses the view, no control will open, and Execute reports the function as
  // finished at once after its one request.
  dtm_.grantsViews = false;
  function.Execute(L"invoke", &dtm_);
  const Calls calls = dtm_.GetCalls();
  ASSERT_EQ(calls.size(), 2u);
  EXPECT_TRUE(calls[0].find(R"(<FDTFunctionCall func:functionId="7"/>)") != std::string::npos);
  EXPECT_EQ(calls[1], "SignalFunctionFinished(invoke,0)");

  EXPECT_TRUE(function.IsAvailable(ApplicationId::Runtime));
  // The key names no function, so it counts as open for function 7 as well.
  Open(L"Some.View", L"1");
  EXPECT_FALSE(function.IsAvailable(ApplicationId::Runtime));
}

TEST(UIManagerBeforeStartTest, RegistersControlsButNeitherUpdatesThemNorAsksTheFrame) {
  const LogCapture log;
  CUIManager manager;
  const auto control = com::Make<FakeControl>();
  manager.RegisterActiveXControl(L"Some.View", L"1", control->GetUnknown());
  EXPECT_TRUE(manager.IsControlOpen(L"Some.View", 7));
  manager.NotifyAll(UpdateType::Status, L"lost");
  EXPECT_FALSE(manager.OpenFunctionUserInterface(CFunctionActiveX(7, L"Some.View", &manager)));
  // The answer is false although a control with this invoke id is registered, because the manager
  // was given no DTM to ask.
  EXPECT_FALSE(manager.CloseControlAsync(L"1"));

  manager.UnregisterActiveXControl(L"1");
  EXPECT_FALSE(manager.HasOpenControls());
  EXPECT_TRUE(log.Contains(LogLevel::LibraryTrace, "ActiveX is released"));
  manager.CloseAll();
  EXPECT_TRUE(log.Contains(LogLevel::LibraryTrace, "No ActiveX control is left open!"));
  EXPECT_EQ(control->GetCalls(), Calls{});
}

}  // namespace
