// A value, mostly a text, that one thread may read while another replaces it.
#pragma once

#include <utility>

#include "fendral/Threading/AutoLock.h"

template <class T>
class Synchronized {
 public:
  Synchronized() = default;
  explicit Synchronized(T value) : value_(std::move(value)) {}

  T Get() const {
    const CAutoLock lock(lock_);
    return value_;
  }

  // Answers the previous value, so that it is destroyed outside the lock.
  T Set(T value) {
    const CAutoLock lock(lock_);
    return std::exchange(value_, std::move(value));
  }

 private:
  CCriticalSection lock_;
  T value_{};
};
