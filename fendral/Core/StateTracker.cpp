/*
 * Remembers the last state and passes it as the previous one to the observers registered for the
 * new state. The lock guards the registrations and that state.
 */
#include "fendral/Core/StateTracker.h"

#include <vector>

#include "fendral/Base/CatchLadders.h"
#include "fendral/Base/IdGenerator.h"

std::uint32_t CStateTracker::RegisterObserver(DtmState target, IStateObserver* observer) {
  const std::uint32_t id = CIdGenerator().GetId();
  const CAutoLock lock(lock_);
  registrations_[id] = {target, observer};
  return id;
}

void CStateTracker::UnregisterObserver(std::uint32_t id) {
  const CAutoLock lock(lock_);
  registrations_.erase(id);
}

void CStateTracker::Clear() {
  const CAutoLock lock(lock_);
  registrations_.clear();
}

void CStateTracker::Notify(DtmState state, const _bstr_t& information) {
  CAutoLock lock(lock_);
  // Noted first, because an observer may cause the next change before it returns.
  const DtmState previous = std::exchange(lastState_, state);
  // Copied so that observers can register or unregister during the calls. One removed meanwhile
  // may still be called, so it must outlive a running Notify.
  std::vector<IStateObserver*> observers;
  for (const auto& [id, registration] : registrations_) {
    if (registration.target == state && registration.observer) {
      observers.push_back(registration.observer);
    }
  }
  lock.Unlock();

  for (IStateObserver* observer : observers) {
    // Each call is guarded by itself, so one that throws does not keep the rest from being told.
    RunLogged({}, [&] { observer->OnStateChanged(previous, state, information); });
  }
}
