/*
 * Pins down when a CDTMStateMachine calls the observers registered with its state tracker. Each
 * test drives SetState and compares the text that Observer recorded for its calls. A registration
 * is for one target state and lasts until its id is unregistered, and a SetState that leaves the
 * state as it is reports nothing, even when forced.
 */
#include "fendral/Core/DTMStateMachine.h"
#include "tests/fendral/Expectations.h"
#include "tests/fendral/FakeDtm.h"
#include "tests/fendral/LogCapture.h"

namespace {

using enum DtmState;

struct Observer : IStateObserver, CallRecord {
  void OnStateChanged(DtmState previous, DtmState current, const _bstr_t& information) override {
    Record("Changed", CDTMStateMachine::GetStateName(previous),
           CDTMStateMachine::GetStateName(current), information);
  }
};

TEST(StateTrackerTest, CallsAnObserverForActualChangesIntoItsStateOnly) {
  CDTMStateMachine machine;
  Observer observer;
  const auto id = machine.GetStateTracker().RegisterObserver(Online, &observer);
  machine.SetState(Online, true, L"forced");
  machine.SetState(Online, true);
  machine.SetState(GoingOffline);
  machine.SetState(Online, false, L"why");
  machine.SetState(CommunicationSet);
  machine.SetState(GoingOnline);
  machine.GetStateTracker().UnregisterObserver(id);
  machine.SetState(Online);
  EXPECT_EQ(observer.GetCalls(),
            (Calls{"Changed(Up,Online,forced)", "Changed(GoingOffline,Online,why)"}));
}

TEST(StateTrackerTest, GoesOnAfterAnObserverThatChangesTheStateAndThrows) {
  const LogCapture log;
  CDTMStateMachine machine;
  Observer first;
  Observer second;
  // The nested SetState runs while the change to NewCreated is still being announced, so second
  // hears of NewEnabled first and of NewCreated afterwards, still with the states of the outer
  // change. The hook does not recurse, since first is registered for NewCreated only.
  first.onCall = [&](const std::string&) {
    machine.SetState(NewEnabled);
    throw _bstr_t(L"broken observer");
  };
  machine.GetStateTracker().RegisterObserver(NewCreated, &first);
  machine.GetStateTracker().RegisterObserver(NewCreated, &second);
  machine.GetStateTracker().RegisterObserver(NewEnabled, &second);

  machine.SetState(NewCreated);
  EXPECT_EQ(second.GetCalls(),
            (Calls{"Changed(NewCreated,NewEnabled,)", "Changed(Up,NewCreated,)"}));
  // The entry has no source, and names no method but the place where observers are called.
  EXPECT_TRUE(log.Contains(LogLevel::Error, "Level: 1\n ("));
  EXPECT_TRUE(log.Contains(LogLevel::Error, "StateTracker.cpp:"));
  EXPECT_TRUE(log.Contains(LogLevel::Error, "broken observer"));
}

}  // namespace
