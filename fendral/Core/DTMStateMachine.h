// The state of a DTM, with the tables of which state may follow which and which call each allows.
// Any thread may use it.
#pragma once

#include <atomic>

#include "fendral/Core/StateTracker.h"
#include "fendral/Interfaces/DtmOperation.h"
#include "fendral/Interfaces/DtmState.h"

class CDTMStateMachine {
 public:
  DtmState GetState() const { return state_; }
  // Raises InvalidStateTransition unless forced. Observers hear of an actual change only.
  void SetState(DtmState state, bool force = false, const _bstr_t& information = {});

  bool IsTransitionAllowed(DtmState state) const;
  bool IsConditionAllowed(DtmOperation operation) const;

  static _bstr_t GetStateName(DtmState state);
  static _bstr_t GetConditionName(DtmOperation operation);
  static bool IsCommunicationSet(DtmState state) { return kWithCommunication.Contains(state); }

  CStateTracker& GetStateTracker() { return tracker_; }

 private:
  CCriticalSection lock_;  // makes one step of testing and changing the state
  std::atomic<DtmState> state_ = DtmState::Up;
  CStateTracker tracker_{DtmState::Up};
};
