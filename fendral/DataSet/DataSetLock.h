// Tries to lock the data set, and gives the lock back when the scope is left.
#pragma once

#include "fendral/Base/CatchLadders.h"
#include "fendral/DataSet/PersistenceManager.h"

class [[nodiscard]] CDataSetLock {
 public:
  explicit CDataSetLock(CPersistenceManager& manager)
      : manager_(manager), held_(manager.LockDataSet()) {}
  CDataSetLock(const CDataSetLock&) = delete;
  CDataSetLock& operator=(const CDataSetLock&) = delete;
  ~CDataSetLock() {
    if (held_) {
      RunLogged({}, [this] { manager_.UnlockDataSet(); });
    }
  }

  // Whether the lock was granted.
  explicit operator bool() const { return held_; }

 private:
  CPersistenceManager& manager_;
  const bool held_;
};
