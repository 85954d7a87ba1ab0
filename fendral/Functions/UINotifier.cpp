#include "fendral/Functions/UINotifier.h"

#include "fendral/Base/CatchLadders.h"
#include "fendral/Threading/DecoupledFunctionObject.h"
#include "fendral/Threading/GIT.h"
#include "platform/idl/Fdt.h"
#include "platform/idl/Satellite.h"

namespace {

constexpr DWORD kStopLimitMilliseconds = 3000;

// Runs on the notification thread.
void ProcessNotification(const std::shared_ptr<IDecoupledFunctionObject>& notification) {
  RunLogged({}, [&] { notification->Execute(); });
}

}  // namespace

struct CUINotifier::Notification final : IDecoupledFunctionObject {
  Notification(DWORD cookie, UpdateType type, const _bstr_t& text)
      : cookie(cookie), type(type), text(text) {}

  // The control may have been unregistered since the update was queued.
  void Execute() override {
    const auto control = GetGIT()->GetInterface(cookie, __uuidof(IDtmActiveXControl));
    if (const auto receiver = com::TryQuery<IUpdateUI>(control)) {
      receiver->OnUpdateUI(static_cast<long>(type), _variant_t(text));
    }
  }

  const DWORD cookie;
  const UpdateType type;
  const _bstr_t text;
};

class CUINotifier::PredicateRemoveNotification final
    : public Threading::CPredicateBase<std::shared_ptr<Notification>> {
 public:
  explicit PredicateRemoveNotification(DWORD cookie) : cookie_(cookie) {}

  bool Evaluate(const std::shared_ptr<Notification>& notification) const override {
    return cookie_ == kEveryControl || cookie_ == notification->cookie;
  }

 private:
  const DWORD cookie_;
};

void CUINotifier::Start() {
  queue_->Start(ProcessNotification);
  running_ = true;
}

void CUINotifier::Stop() noexcept {
  if (!std::exchange(running_, false)) {
    return;
  }
  RunLogged({}, [&] {
    queue_->SetRunning(false);
    RemoveNotifications(kEveryControl);
    if (!used_) {
      queue_->Stop(false);
      return;
    }
    // The thread may be inside a call to this apartment, which pumping lets finish. But that call
    // may also lie further up this very stack, and then it cannot end before this function does. So
    // the wait without a limit is left to another thread, which keeps the queue alive.
    const Thread stopper = StartThread([queue = queue_] { queue->Stop(false); });
    if (stopper.handle) {
      WaitWithMessageLoop(stopper.handle.get(), kStopLimitMilliseconds);
    } else {
      queue_->Stop(true);
    }
  });
}

void CUINotifier::EnqueueNotification(DWORD cookie, UpdateType type, const _bstr_t& text) {
  used_ = true;
  (void)queue_->Enqueue(std::make_shared<Notification>(cookie, type, text));
}

void CUINotifier::RemoveNotifications(DWORD cookie) {
  queue_->RemoveIf(PredicateRemoveNotification(cookie));
}

void CUINotifier::AwaitDelivery() {
  if (running_) {
    queue_->Pause(true);
    queue_->Resume();
  }
}
