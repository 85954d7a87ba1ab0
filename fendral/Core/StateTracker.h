// Calls the listeners that wait for a state when that state is entered.
#pragma once

#include <cstdint>
#include <map>

#include "fendral/Core/StateObserver.h"
#include "fendral/Threading/AutoLock.h"

class CStateTracker {
 public:
  explicit CStateTracker(DtmState initial) : lastState_(initial) {}

  // Answers the id of the registration.
  std::uint32_t RegisterObserver(DtmState target, IStateObserver* observer);
  void UnregisterObserver(std::uint32_t id);
  void Clear();

  // Calls the listeners in the order of registration, outside the lock, and logs what they throw.
  void Notify(DtmState state, const _bstr_t& information);

 private:
  struct Registration {
    DtmState target;
    IStateObserver* observer;
  };

  CCriticalSection lock_;
  DtmState lastState_;
  std::map<std::uint32_t, Registration> registrations_;
};
