/*
 * Builds faults, which are functions that take an operation and change its answer in place. On
 * limits a change to one operation and Both chains two faults. Gate leaves the answer as it is but
 * blocks the calling thread, using two events that it shares with its faults.
 */
#include "testbed/ControllerFaults.h"

#include <algorithm>

#include "platform/com/Scoped.h"

namespace testbed {
namespace {

using Answer = SimulatedController::Answer;

constexpr std::size_t kTypeAt = 7;
constexpr std::size_t kStatusAt = 12;
constexpr std::uint8_t kNotReady = 1;
constexpr DWORD kPatience = 30'000;

Fault On(Operation chosen, std::function<void(Answer&)> change) {
  return [chosen, change = std::move(change)](Operation operation, Answer& answer) {
    if (operation == chosen) {
      change(answer);
    }
  };
}

}  // namespace

Fault NotReady(int times, std::size_t size) {
  // The count lives in the function object, so a copy of the fault counts on its own. With times
  // at 2, two reads are changed and the third passes untouched.
  return On(Operation::Read, [times, size](Answer& answer) mutable {
    if (times > 0) {
      --times;
      answer.bytes[kTypeAt] = kNotReady;
      // A size of 7 or less cuts off the byte just set, and a size beyond the answer's length pads
      // it with zeros.
      answer.bytes.resize(size);
    }
  });
}

Fault InPieces(std::size_t pieceSize) {
  return [pieceSize](Operation, Answer& answer) { answer.pieceSize = pieceSize; };
}

Fault CutOff(Operation operation, std::size_t size, bool hangUp) {
  return On(operation, [size, hangUp](Answer& answer) {
    // Without the minimum, a size beyond the answer's length would lengthen it with zeros.
    answer.bytes.resize(std::min(size, answer.bytes.size()));
    answer.hangUp = hangUp;
  });
}

Fault WrongByte(Operation operation, std::size_t position) {
  // A position beyond the end of the answer throws std::out_of_range.
  return On(operation, [position](Answer& answer) { answer.bytes.at(position) ^= 1; });
}

Fault ReplyWith(Bytes frame) {
  return On(Operation::Read, [frame = std::move(frame)](Answer& answer) {
    answer.bytes.resize(SimulatedController::kHeaderSize);
    answer.bytes[kStatusAt] = 0;
    answer.bytes.insert(answer.bytes.end(), frame.begin(), frame.end());
  });
}

Fault Both(Fault first, Fault second) {
  return
      [first = std::move(first), second = std::move(second)](Operation operation, Answer& answer) {
        // The second fault sees what the first has left, so order matters: a cut to 10 bytes
        // followed by WrongByte at 12 throws, while the reverse order does not if the answer had
        // that byte.
        first(operation, answer);
        second(operation, answer);
      };
}

struct Gate::Events {
  // Both events are manual-reset. An arrival before WaitForArrival is therefore not missed, and an
  // opened gate stays open for later answers.
  com::UniqueHandle arrived{CreateEventW(nullptr, TRUE, FALSE, nullptr)};
  com::UniqueHandle opened{CreateEventW(nullptr, TRUE, FALSE, nullptr)};
};

Gate::Gate() : events_(std::make_shared<Events>()) {}

Fault Gate::Holding(Operation operation) const {
  // The captured pointer keeps the events alive for an answer that is still waiting when the gate
  // is destroyed. The wait ends after 30 seconds even if nobody opens the gate.
  return On(operation, [events = events_](Answer&) {
    SetEvent(events->arrived.get());
    WaitForSingleObject(events->opened.get(), kPatience);
  });
}

bool Gate::WaitForArrival() const {
  return WaitForSingleObject(events_->arrived.get(), kPatience) == WAIT_OBJECT_0;
}

void Gate::Open() { SetEvent(events_->opened.get()); }

}  // namespace testbed
