// Lets objects outlive the calls that are running inside them. A call out of a window message can
// close the very window that it came from; what is retired then is freed once the stack has
// unwound.
#pragma once

#include <windows.h>

#include <unknwn.h>

#include <memory>
#include <vector>

namespace ui {

// Every message of a Window runs in a scope. Scopes nest, and each thread has its own.
class CallScope {
 public:
  CallScope() noexcept;
  CallScope(const CallScope&) = delete;
  ~CallScope();

  // Keeps the object until the thread's outermost scope ends; outside any scope, not at all.
  static void Keep(std::shared_ptr<void> object);
  static void KeepReference(IUnknown* object);

 private:
  std::vector<std::shared_ptr<void>> kept_;
};

}  // namespace ui
