// A first-in-first-out queue that a thread of its own serves, one item at a time. Any thread may
// call it. An item is a smart pointer, which the queue holds until the item is served or removed.
#pragma once

#include <algorithm>
#include <deque>
#include <functional>
#include <vector>

#include "fendral/Threading/Worker.h"

namespace Threading {

// Selects items for RemoveIf.
template <class Item>
class CPredicateBase {
 public:
  virtual ~CPredicateBase() = default;
  virtual bool Evaluate(const Item&) const { return false; }
};

template <class Item>
class CWorkerQueue final : public CWorker {
 public:
  using Handler = std::function<void(Item&)>;

  explicit CWorkerQueue(bool initializeCom = true) : CWorker(initializeCom) {}
  ~CWorkerQueue() override { Stop(true); }

  // Does nothing while a thread exists; raises std::runtime_error when none can be started. The
  // thread calls the handler for every item, and beforeEnd once while it can still use COM. No lock
  // is held during either, and what they throw is logged.
  void Start(Handler handler, std::function<void()> beforeEnd = {}) {
    StartServing(
        [this, handler = std::move(handler)] {
          if (Item item = Dequeue()) {
            handler(item);
          }
        },
        std::move(beforeEnd));
  }

  // Answers false, and drops its reference, while the queue accepts nothing. The first item of an
  // empty queue also lifts a pause.
  [[nodiscard]] bool Enqueue(Item item) {
    const CAutoLock lock(lock_);
    if (!IsAccepting()) {
      return false;
    }
    items_.push_back(std::move(item));
    if (items_.size() == 1) {
      Resume();
    }
    return true;
  }

  // Null when the queue is empty.
  Item Dequeue() {
    const CAutoLock lock(lock_);
    if (items_.empty()) {
      return nullptr;
    }
    Item first = std::move(items_.front());
    items_.pop_front();
    return first;
  }
  Item GetNext() { return Dequeue(); }

  // Answers how many items it removed. The predicate runs under the queue's lock; the items are
  // released outside it.
  std::size_t RemoveIf(const CPredicateBase<Item>& predicate) {
    std::vector<Item> removed;
    const CAutoLock lock(lock_);
    const auto firstRemoved = std::stable_partition(
        items_.begin(), items_.end(), [&](const Item& item) { return !predicate.Evaluate(item); });
    std::move(firstRemoved, items_.end(), std::back_inserter(removed));
    items_.erase(firstRemoved, items_.end());
    return removed.size();
  }

 private:
  bool HasWork() const override { return !items_.empty(); }

  std::deque<Item> items_;
};

}  // namespace Threading
