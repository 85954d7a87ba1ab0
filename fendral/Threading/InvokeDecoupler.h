// Runs a function object on a short-lived thread with an apartment of its own, and does not wait.
#pragma once

#include <memory>

#include "fendral/Threading/DecoupledFunctionObject.h"

class CInvokeDecoupler {
 public:
  // Answers whether a thread now runs the object. What the object throws is logged.
  static bool Invoke(std::unique_ptr<IDecoupledFunctionObject> function);
};
