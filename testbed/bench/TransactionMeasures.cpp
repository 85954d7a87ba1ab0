// How fast transactions are, beside bare exchanges of the same bytes with the same controller.
#include <cmath>

#include "testbed/bench/BareExchange.h"
#include "testbed/bench/Measures.h"
#include "testbed/bench/Plant.h"

namespace testbed {
namespace {

// The requests that the DTM sends for one transaction.
SimulatedController::Conversation Overhear(SimulatedController& controller, Plant& plant) {
  controller.StartRecording();
  plant.Transact();
  const SimulatedController::Conversation requests = controller.GetRecording().at(0);
  controller.StopRecording();
  return requests;
}

}  // namespace

void MeasureOneTransaction(Report& report) {
  constexpr int kTurns = 100;
  constexpr int kPerTurn = 10;
  SimulatedController controller;
  Plant plant(controller, 1);
  const auto requests = Overhear(controller, plant);

  Samples transactions;
  Samples floor;
  // Ten transactions alternate with ten bare exchanges, which gives 1,000 samples of each. Every
  // bare exchange includes opening and closing its connection.
  Repeat(kTurns, [&] {
    Repeat(kPerTurn, [&] { transactions.Add(plant.Transact()); });
    Repeat(kPerTurn,
           [&] { floor.Add(Time([&] { ExchangeBare(controller.GetPort(), requests); })); });
  });
  report.AddHeading("One transaction, beside a bare exchange");
  report.AddRatio("from request to callback", "ms", transactions.GetMedian(), floor.GetMedian(),
                  AtMost(1.5));
}

void MeasureQueuedTransactions(Report& report) {
  constexpr int kTurns = 5;
  constexpr int kQueued = 1000;
  SimulatedController controller;
  // Transact raises an error unless each answer brings the thermometer's value, so every channel
  // that the plant will use needs one.
  FitAllChannels(controller);
  Plant plant(controller, ControllerDtm::kChannelCount);
  const auto requests = Overhear(controller, plant);

  Samples transactions;
  Samples floor;
  // One sample is the time of a whole batch of 1,000, and the median is the third fastest of five.
  // The bare exchanges run strictly one after another.
  Repeat(kTurns, [&] {
    transactions.Add(plant.Transact(kQueued));
    floor.Add(
        Time([&] { Repeat(kQueued, [&] { ExchangeBare(controller.GetPort(), requests); }); }));
  });
  const auto perSecond = [](Samples& samples) {
    // A batch that takes 2,000 ms gives 1000 * 1000 / 2000 = 500 per second. Rounding lets the
    // rate print without decimals.
    return std::round(kQueued * 1000 / samples.GetMedian());
  };
  report.AddHeading("1,000 transactions queued over 192 connections, beside bare exchanges");
  // A higher rate is better, so this limit is a lower bound: 400 beside a floor of 500 just
  // reaches it.
  report.AddRatio("rate", "/s", perSecond(transactions), perSecond(floor), AtLeast(0.8));
}

}  // namespace testbed
