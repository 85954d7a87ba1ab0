#include "platform/ui/CallScope.h"

#include <utility>

#include "platform/com/Ptr.h"

namespace ui {
namespace {

thread_local CallScope* outermost = nullptr;

}  // namespace

CallScope::CallScope() noexcept {
  if (!outermost) {
    outermost = this;
  }
}

CallScope::~CallScope() {
  // Freeing one object may add others.
  while (!kept_.empty()) {
    const std::shared_ptr<void> object = std::move(kept_.back());
    kept_.pop_back();
  }
  if (outermost == this) {
    outermost = nullptr;
  }
}

void CallScope::Keep(std::shared_ptr<void> object) {
  if (outermost) {
    outermost->kept_.push_back(std::move(object));
  }
}

void CallScope::KeepReference(IUnknown* object) {
  Keep(std::make_shared<com::Ptr<IUnknown>>(object));
}

}  // namespace ui
