// Remembers a thread that is busy with calls into other apartments. COM passes a caller's logical
// thread id along with its call, so the callee can tell that waiting for that thread would
// deadlock.
#pragma once

#include <windows.h>

#include <objbase.h>

#include "fendral/Threading/Synchronized.h"
#include "platform/com/Scoped.h"

class CLogicalThread {
 public:
  // Marks the calling thread for as long as the answer lives.
  [[nodiscard]] auto Enter() {
    id_.Set(CurrentId());
    return com::ScopeExit([this] { id_.Set(GUID{}); });
  }

  bool IsEntered() const { return id_.Get() != GUID{}; }

  // Whether the caller is that thread, or is serving one of its calls.
  bool IsCurrent() const {
    const GUID id = id_.Get();
    return id != GUID{} && id == CurrentId();
  }

 private:
  static GUID CurrentId() {
    GUID id{};
    CoGetCurrentLogicalThreadId(&id);
    return id;
  }

  Synchronized<GUID> id_;
};
