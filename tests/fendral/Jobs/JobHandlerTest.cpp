/*
 * Checks how a running job handler ends its work: by abort, by closing, by shutdown and by a
 * restart, also where these overlap. One thread executes the jobs and another calls the child with
 * the answers. The child lives in the test's apartment, so answers arrive only while the test
 * pumps. Many tests hold a job to keep later ones queued, act on the handler, then call LetGo, and
 * Drain to see the rest through.
 */
#include "tests/fendral/Jobs/JobHandlerFixture.h"

namespace {

class JobHandlerTest : public JobHandlerFixture {
 protected:
  void Abort(const _bstr_t& reference) {
    handler_.Abort(L"<FDT><Abort communicationReference='" + reference + L"'/></FDT>", nullptr);
  }

  // Shutdown blocks while a job is held, so it runs on a thread of its own and leaves the test
  // free to act meanwhile. That thread needs an apartment for its calls to the child.
  Thread ShutDownOnAnotherThread() {
    return StartThread([this] {
      const com::Apartment apartment;
      EXPECT_TRUE(handler_.Shutdown());
    });
  }

  // Shows that a shutdown has begun to empty the queue. A transaction must have been requested
  // before, since a weak pointer that was never set counts as expired at once.
  void WaitUntilTheTransactionIsDropped() {
    EXPECT_TRUE(testbed::PumpUntil([&] { return handler_.lastTransaction.expired(); }));
  }

  // Release answers the count that remains, so 1 means that only the fixture still holds the
  // child.
  ULONG CountChildReferences() const {
    child_->AddRef();
    return child_->Release();
  }
};

TEST_F(JobHandlerTest, AbortDropsTheWorkOfThatConnectionAlone) {
  const _bstr_t aborted = Connect();
  const _bstr_t other = Connect();
  Transact(L"held", aborted);
  Transact(L"queued", aborted);
  Transact(L"other", other);
  WaitFor("Execute(held)");

  // The held job is already executing. It runs to its end, but its answer is dropped like the
  // queued job of the same connection.
  Abort(aborted);
  LetGo();
  Drain();

  EXPECT_EQ(Answers(), Calls{"OnTransactionResponse(other)"});
  EXPECT_EQ(handler_.CountCalls("Execute(queued)"), 0);
  EXPECT_EQ(handler_.CountCalls("Open(1)"), 1);
}

TEST_F(JobHandlerTest, AbortNeedsADocumentThatNamesAConnection) {
  const _bstr_t reference = Connect();
  // The bare reference is no XML document, and the next two documents name no known connection.
  // The transaction that follows proves that the connection survived all three.
  handler_.Abort(reference, nullptr);
  EXPECT_TRUE(log_.Contains(LogLevel::Error, "Invalid XML format"));
  handler_.Abort(L"<FDT/>", nullptr);
  Abort(L"unknown");
  Transact(L"still open", reference);
  child_->WaitFor("OnTransactionResponse");

  // Neither the root nor the attribute's namespace matters here, only that some
  // communicationReference names the connection.
  handler_.Abort(L"<FDT xmlns:fftypes='ff' fftypes:communicationReference='" + reference + L"'/>",
                 nullptr);
  EXPECT_EQ(handler_.GetConnectionList()->Count(), 0u);
}

TEST_F(JobHandlerTest, AnAbortBesideAnUnansweredDisconnectLeavesNoOpenConnection) {
  const _bstr_t disconnected = Connect();
  const _bstr_t aborted = Connect();
  // While the child is inside this call, no further answer can go out. The disconnect has been
  // executed but not answered when the abort comes, and must no longer count as open.
  child_->On("OnTransactionResponse", [&](auto&) {
    Disconnect(L"id", disconnected);
    WaitFor("Execute(id)");
    Abort(aborted);
  });
  Transact(L"blocker", aborted);

  child_->WaitFor("OnDisconnectResponse");
  EXPECT_EQ(handler_.CountCalls("Open(0)"), 1);
}

TEST_F(JobHandlerTest, ClosingTellsTheChildrenOnlyWhenAsked) {
  Connect();
  handler_.CloseAll(false);
  EXPECT_EQ(Answers(), Calls{});

  const _bstr_t first = Connect();
  Connect();
  Connect();
  handler_.CloseConnection(first);
  Calls expected = {"OnAbort(" + com::Narrow(first) + ")"};
  // The ids are read before closing, in the order in which CloseAll will tell the child.
  for (const _bstr_t& id : handler_.GetConnectionList()->GetConnectionIds()) {
    expected.push_back("OnAbort(" + com::Narrow(id) + ")");
  }
  // A child that fails OnAbort must not keep the remaining connections from being closed, so both
  // calls are still expected.
  child_->Refuse("OnAbort", E_FAIL);
  handler_.CloseAll(true);

  EXPECT_EQ(Answers(), expected);
  // Closing one of three connections leaves two open. CloseAll then reports 0 both times and never
  // 1.
  EXPECT_EQ(handler_.GetCalls(), (Calls{"Open(2)", "Open(0)", "Open(0)"}));
  EXPECT_TRUE(log_.Contains(LogLevel::Error, "CJobHandlerBase::SendOnAbort"));
  Drain();
}

TEST_F(JobHandlerTest, EveryWayOfEndingAConnectionReleasesTheChild) {
  const std::function<void()> lives[] = {
      [&] { Disconnect(L"id", Connect()); },
      [&] { Abort(Connect()); },
      [&] { RequestConnect(L"refused"); },
      [&] { Connect(), handler_.Shutdown(), handler_.Start(); },
  };
  for (const auto& life : lives) {
    life();
    Drain();
    // The last job may let go of the child shortly after its answer, so the count is polled. The
    // printed number is the index of the case.
    EXPECT_TRUE(testbed::PumpUntil([&] { return CountChildReferences() == 1; })) << &life - lives;
    child_->ForgetCalls();
  }
}

TEST_F(JobHandlerTest, ShutdownFinishesConnectsAndScansAndDropsTheRest) {
  const _bstr_t reference = Connect();
  Scan(L"held");
  Transact(L"transaction", reference);
  RequestConnect(L"connect");
  Disconnect(L"disconnect", reference);
  WaitFor("Execute(held)");

  const Thread stopper = ShutDownOnAnotherThread();
  WaitUntilTheTransactionIsDropped();
  // New requests are refused as soon as the shutdown is under way, even though a held job keeps it
  // from finishing.
  EXPECT_FALSE(RequestConnect(L"too late"));
  EXPECT_FALSE(Transact(L"too late", reference));
  LetGo();
  EXPECT_TRUE(handler_.Shutdown());
  WaitWithMessageLoop(stopper.handle.get());

  EXPECT_EQ(Answers(), Calls{"OnConnectResponse(connect)"});
  EXPECT_EQ(handler_.CountCalls("SignalScanResponse(held"), 1);
  Calls closing = handler_.GetCalls();
  // Only the records of open connections and of the end are kept. Each of the two Shutdown calls
  // reports "Stopped".
  std::erase_if(closing, [](auto& call) { return call[0] == 'E' || call.starts_with("Signal"); });
  EXPECT_EQ(closing, (Calls{"Open(1)", "Open(0)", "Stopped", "Stopped"}));
}

TEST_F(JobHandlerTest, AStoppedHandlerRefusesRequestsUntilItIsStartedAgain) {
  EXPECT_TRUE(TestJobHandler().Shutdown());
  EXPECT_TRUE(handler_.Shutdown());
  EXPECT_TRUE(handler_.Shutdown());
  EXPECT_FALSE(RequestConnect(L"id"));
  EXPECT_FALSE(Scan(L"id"));
  EXPECT_EQ(CountChildReferences(), 1u);

  // If no thread can be created, Start throws and the handler stays stopped, so it still refuses
  // requests and can be started later.
  RefuseThreadsForTesting(true);
  EXPECT_THROW(handler_.Start(), std::runtime_error);
  RefuseThreadsForTesting(false);
  EXPECT_FALSE(Scan(L"id"));

  handler_.Start();
  handler_.Start();
  EXPECT_TRUE(Transact(L"id", Connect()));
  child_->WaitFor("OnTransactionResponse");
}

TEST_F(JobHandlerTest, StartWaitsForAShutdownUnderWay) {
  const _bstr_t reference = Connect();
  Scan(L"held");
  Transact(L"transaction", reference);
  const Thread stopper = ShutDownOnAnotherThread();
  WaitUntilTheTransactionIsDropped();
  // The held job must go on before Start, which would otherwise wait forever for the shutdown.
  // When Start returns, "Stopped" has already been recorded.
  LetGo();
  handler_.Start();
  EXPECT_EQ(handler_.CountCalls("Stopped"), 1);

  WaitWithMessageLoop(stopper.handle.get());
  Drain();
}

TEST_F(JobHandlerTest, AFrameThatServesACallOfTheHandlerDoesNotWaitForItself) {
  // The child stands in for the frame, which the execute thread and the stopping thread call.
  const ParkedInterface<IFdtCommunicationEvents> frame(child_);
  // The calling thread of the handler waits for this call to return, so Shutdown answers false
  // instead of waiting for that thread.
  const auto stop = [&](auto&) { EXPECT_FALSE(handler_.Shutdown()); };
  const _bstr_t reference = Connect();
  child_->On("OnTransactionResponse", stop);
  child_->On("OnAbort", stop);
  // This runs on the execute thread for "Execute(id)" and on the stopping thread for "Open(0)",
  // hence the parked interface. These are the two OnAbort calls counted below.
  onCall_ = [&](const std::string& call) {
    if (call == "Execute(id)" || call == "Open(0)") {
      frame.Get()->OnAbort(reference);
    }
  };

  Transact(L"id", reference);
  child_->WaitFor("OnTransactionResponse");
  WaitWithMessageLoop(ShutDownOnAnotherThread().handle.get());

  EXPECT_EQ(child_->Count("OnAbort"), 2u);
  EXPECT_EQ(handler_.CountCalls("Stopped"), 1);
  // The function refers to locals of this test, but the handler is destroyed later with the
  // fixture and may still record calls.
  onCall_ = nullptr;
}

}  // namespace
