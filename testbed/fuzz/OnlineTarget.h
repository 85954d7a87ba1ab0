// What requests and controller answers are both tried on: a DTM with communication set, beside a
// simulated controller, and a child that is connected to the thermometer.
#pragma once

#include "testbed/ControllerDtm.h"
#include "testbed/HartClient.h"
#include "testbed/SimulatedController.h"
#include "testbed/fuzz/Target.h"

namespace testbed {

class OnlineTarget : public Target {
 public:
  bool Feed(Random& random) final;
  void CheckHealth() final;

 protected:
  OnlineTarget();

  // The work of Feed. It must await each answer through one of the functions below.
  virtual bool Exchange(Random& random) = 0;

  // Another client of the same child.
  HartClient MakeClient(const FittedDevice& fitted);

  // Each answers the well-formed document. A scan that failed has none.
  xml::Document Await(const PendingAnswer& answer);
  xml::Document AwaitConnection(HartClient& client, const PendingAnswer& answer);
  xml::Document AwaitScan(const PendingAnswer& answer);
  void Reconnect();

  // The HART frames that the controller got since the last time. Raises std::runtime_error unless
  // all its requests were well-formed and meant for the device's channel.
  std::vector<Bytes> TakeFrames(const FittedDevice& fitted);

  SimulatedController controller_;
  const com::Ptr<Frame> frame_ = com::Make<Frame>();
  const com::Ptr<ChildDtm> child_ = com::Make<ChildDtm>();
  ControllerDtm dtm_{frame_};
  std::optional<HartClient> connected_;

 private:
  void CheckAnswerCount();

  std::size_t awaited_ = 0;
};

bool IsCommunicationError(const xml::Document& answer);

}  // namespace testbed
