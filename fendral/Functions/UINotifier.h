// The thread that delivers updates to user interfaces, one at a time and in order. It knows a
// control only by its cookie in the global interface table.
#pragma once

#include <atomic>
#include <memory>

#include "fendral/Threading/WorkerQueue.h"
#include "platform/com/Text.h"

enum class UpdateType : long { Status = 1, Explorer = 3 };

class CUINotifier {
 public:
  CUINotifier() = default;
  CUINotifier(const CUINotifier&) = delete;
  ~CUINotifier() { Stop(); }

  void Start();
  // Drops the waiting updates and pumps until the thread has ended, but not for ever.
  void Stop() noexcept;

  // Does nothing unless the thread runs.
  void EnqueueNotification(DWORD cookie, UpdateType type, const _bstr_t& text);
  static constexpr DWORD kEveryControl = 0;
  void RemoveNotifications(DWORD cookie);
  // Pumps briefly, so that an update that is under way can arrive.
  void AwaitDelivery();

 private:
  struct Notification;
  class PredicateRemoveNotification;
  using Queue = Threading::CWorkerQueue<std::shared_ptr<Notification>>;

  const std::shared_ptr<Queue> queue_ = std::make_shared<Queue>();
  bool running_ = false;
  std::atomic<bool> used_ = false;  // whether the thread may ever have called a control
};
