// One object of a type for each thread that asks for it. A frame may run parameter views in several
// apartments, and a hook serves only the thread that installed it.
#pragma once

#include <windows.h>

#include <map>
#include <mutex>

#include "platform/com/Scoped.h"

// Not thread_local, whose destructors are unreliable with MinGW.
template <class T>
class PerThread {
 public:
  // Valid until the calling thread calls Forget.
  static T& Get() {
    const std::lock_guard lock(GetTable().mutex);
    return GetTable().objects[GetCurrentThreadId()];
  }

  static void Forget() {
    const std::lock_guard lock(GetTable().mutex);
    GetTable().objects.erase(GetCurrentThreadId());
  }

 private:
  struct Table {
    std::mutex mutex;
    std::map<DWORD, T> objects;
  };

  static Table& GetTable() {
    static com::NeverDestroyed<Table> table;
    return *table;
  }
};
