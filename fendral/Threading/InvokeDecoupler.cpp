/*
 * Gives a function object to a new thread that owns it, runs it once and ends.
 */
#include "fendral/Threading/InvokeDecoupler.h"

#include "fendral/Base/CatchLadders.h"
#include "fendral/Threading/Threads.h"

bool CInvokeDecoupler::Invoke(std::unique_ptr<IDecoupledFunctionObject> function) {
  if (!function) {
    return false;
  }
  // std::function needs a copyable body, so the unique_ptr becomes a shared_ptr.
  const Thread thread = StartThread([work = std::shared_ptr(std::move(function))] {
    const com::Apartment apartment;
    RunLogged({}, [&] { work->Execute(); });
  });
  return thread.handle != nullptr;
}
