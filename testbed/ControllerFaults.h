// Ways in which the simulated controller misbehaves on request.
#pragma once

#include <memory>

#include "testbed/SimulatedController.h"

namespace testbed {

using Fault = SimulatedController::Fault;
using Operation = SimulatedController::Operation;

// Answers the next read requests with "not ready", cut to the size given.
Fault NotReady(int times, std::size_t size = SimulatedController::kHeaderSize);

Fault InPieces(std::size_t pieceSize);

// Sends only so many bytes of the answer. Then it hangs up, or stays silent.
Fault CutOff(Operation operation, std::size_t size, bool hangUp);

// Flips the lowest bit of one byte of the answer.
Fault WrongByte(Operation operation, std::size_t position);

// Delivers this frame in place of the device's reply.
Fault ReplyWith(Bytes frame);

Fault Both(Fault first, Fault second);

// Makes answers late: it keeps them back until it is opened or destroyed.
class Gate {
 public:
  Gate();
  Gate(const Gate&) = delete;
  ~Gate() { Open(); }

  Fault Holding(Operation operation) const;
  // Whether an answer has reached the gate, within a generous time. Does not pump.
  [[nodiscard]] bool WaitForArrival() const;
  void Open();

 private:
  struct Events;
  const std::shared_ptr<Events> events_;
};

}  // namespace testbed
