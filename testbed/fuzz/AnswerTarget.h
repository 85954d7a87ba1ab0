// Lets the controller damage one of its answers to a connect, a transaction or a scan. It hangs up
// afterwards, so that the DTM never has to wait for the rest.
#pragma once

#include "testbed/fuzz/OnlineTarget.h"
#include "testbed/fuzz/Wire.h"

namespace testbed {

class AnswerTarget final : public OnlineTarget {
 private:
  // What the DTM may make of the bytes that it was sent.
  struct Verdict {
    // Nothing when it must refuse them.
    std::optional<HartFrame> reply;
    // Bytes behind the frame leave it the choice.
    bool mayRefuse = true;

    void Check(bool accepted) const;
  };

  bool Exchange(Random& random) override;

  bool Connect();
  bool Transact(int command);
  bool Scan();

  void Damage(SimulatedController::Operation chosen, Random random);
  static Verdict Judge(SimulatedController::Operation operation, const Bytes& sound,
                       const Bytes& sent);
  // Also makes the controller behave again.
  Verdict TakeVerdict();
  Verdict TakeVerdictOnIdentity();

  std::mutex mutex_;
  Verdict verdict_;
};

}  // namespace testbed
