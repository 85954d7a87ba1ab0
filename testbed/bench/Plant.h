// A DTM that is online with a simulated controller, and a connected child DTM on each of its first
// channels. Transactions leave no record behind, so they cost the testbed no time or memory.
#pragma once

#include <vector>

#include "testbed/ControllerDtm.h"
#include "testbed/HartClient.h"
#include "testbed/SimulatedController.h"
#include "testbed/bench/Samples.h"

namespace testbed {

// Fits a thermometer to every channel.
void FitAllChannels(SimulatedController& controller);

class Plant {
 public:
  Plant(const SimulatedController& controller, long connectionCount);

  ControllerDtm& GetDtm() { return dtm_; }

  // Queues so many readings at once, going round the connections, and answers the time from the
  // first request to the last callback. Raises std::runtime_error unless each brings the value.
  Milliseconds Transact(int count = 1);

 private:
  class Child;

  struct Tally {
    int answers = 0;
    int wrongAnswers = 0;
    Clock::time_point lastArrival;
  };

  struct Connection {
    com::Ptr<IFdtCommunication> channel;
    _bstr_t request;
  };

  Tally tally_;  // outlives the DTM, which holds the children
  ControllerDtm dtm_{com::Make<Frame>()};
  std::vector<Connection> connections_;
};

}  // namespace testbed
