// A listener for changes of the DTM's state. It runs on the thread that made the change.
#pragma once

#include "fendral/Interfaces/DtmState.h"
#include "platform/com/Text.h"

class IStateObserver {
 public:
  virtual ~IStateObserver() = default;

  virtual void OnStateChanged(DtmState previous, DtmState current, const _bstr_t& information) = 0;
};
