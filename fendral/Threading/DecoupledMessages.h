// How the hidden window reaches its owner. Both calls come on the window's thread.
#pragma once

#include "platform/com/Text.h"

class IDecoupledMessages {
 public:
  virtual ~IDecoupledMessages() = default;

  // The user interface with this invoke id is to be closed now.
  virtual void ProcessDecoupledMessage(const _bstr_t& invokeId) = 0;
  // Comes once, after the window has gone. It may destroy the decoupler.
  virtual void AsynchronousReleaseDTM() = 0;
};
