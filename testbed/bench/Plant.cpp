/*
 * Brings a DTM online with the simulated controller, connects child DTMs to its channels and times
 * readings through them. The constructor prepares the request texts; Transact queues them and
 * pumps messages until the children have counted the answers. Children and Transact share one
 * tally, which has no lock, so the callbacks must arrive on the thread that pumps.
 */
#include "testbed/bench/Plant.h"

#include "testbed/MessagePump.h"
#include "testbed/Program.h"

namespace testbed {
namespace {

constexpr int kChannelsPerSlot = 8;
constexpr int kReadPrimaryVariable = 1;
// What a thermometer answers to it.
constexpr wchar_t kTemperature[] = L"2041AC0000";
constexpr std::chrono::minutes kAnswersLimit{2};

}  // namespace

void FitAllChannels(SimulatedController& controller) {
  for (int i = 0; i < ControllerDtm::kChannelCount; ++i) {
    // Index 23, for example, gives 23 / 8 = 2 and 23 % 8 = 7.
    controller.Fit({i / kChannelsPerSlot, i % kChannelsPerSlot, kThermometer.device});
  }
}

class Plant::Child : public ChildDtm {
 public:
  explicit Child(Tally& tally) : tally_(tally) {}

 private:
  STDMETHODIMP OnTransactionResponse(BSTR, BSTR response) noexcept override {
    // The time is taken before the text is searched, so that checking an answer does not lengthen
    // its own time.
    tally_.lastArrival = Clock::now();
    ++tally_.answers;
    tally_.wrongAnswers += !com::Contains(response, kTemperature);
    return S_OK;
  }

  Tally& tally_;
};

Plant::Plant(const SimulatedController& controller, long connectionCount) {
  dtm_.InitNew();
  dtm_.Config();
  dtm_.SetAddress(kLoopbackAddress, com::ToText(std::to_wstring(controller.GetPort())));
  dtm_.SetCommunication();
  // Channel positions count from 1. Each request is made once here, which keeps that work out of
  // the times that Transact takes.
  for (long position = 1; position <= connectionCount; ++position) {
    HartClient client(dtm_.GetChannel(position), com::Make<Child>(tally_));
    client.Connect();
    connections_.push_back({com::Query<IFdtCommunication>(client.GetChannel()),
                            client.MakeTransactionRequest(kReadPrimaryVariable)});
  }
}

Milliseconds Plant::Transact(int count) {
  const _bstr_t invokeId = L"Reading";
  // Cleared before the first request, because the wait below ends only when the answers equal this
  // call's count.
  tally_ = {};
  const Clock::time_point start = Clock::now();
  for (int i = 0; i < count; ++i) {
    // With 192 connections, requests 0 and 192 both go to the first one.
    const Connection& connection = connections_[i % connections_.size()];
    VARIANT_BOOL accepted = VARIANT_FALSE;
    com::Check(connection.channel->TransactionRequest(invokeId, connection.request, &accepted));
    Require(accepted, "A transaction was refused");
  }
  Require(PumpUntil([&] { return tally_.answers == count; }, kAnswersLimit),
          "A transaction was not answered");
  Require(tally_.wrongAnswers == 0, "A transaction did not bring the process value");
  // The end is the arrival noted by the last callback, not the moment when the pump returns, so
  // the pump's own delay does not count.
  return tally_.lastArrival - start;
}

}  // namespace testbed
