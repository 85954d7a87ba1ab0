// The lock of an object with shared state, and the scope that holds it. A thread may take a lock
// that it already holds.
#pragma once

#include <windows.h>

#include <utility>

class CCriticalSection {
 public:
  CCriticalSection() { InitializeCriticalSection(&section_); }
  CCriticalSection(const CCriticalSection&) = delete;
  CCriticalSection& operator=(const CCriticalSection&) = delete;
  ~CCriticalSection() { DeleteCriticalSection(&section_); }

 private:
  friend class CAutoLock;
  mutable CRITICAL_SECTION section_;
};

class [[nodiscard]] CAutoLock {
 public:
  explicit CAutoLock(const CCriticalSection& lock) : section_(&lock.section_) {
    EnterCriticalSection(section_);
  }
  CAutoLock(const CAutoLock&) = delete;
  CAutoLock& operator=(const CAutoLock&) = delete;
  ~CAutoLock() { Unlock(); }

  // Leaves the lock until the condition is woken. The thread must hold the lock just once.
  void Wait(CONDITION_VARIABLE& condition) {
    SleepConditionVariableCS(&condition, section_, INFINITE);
  }

  // Leaves the lock before the scope ends.
  void Unlock() {
    if (section_) {
      LeaveCriticalSection(std::exchange(section_, nullptr));
    }
  }

 private:
  CRITICAL_SECTION* section_;
};
