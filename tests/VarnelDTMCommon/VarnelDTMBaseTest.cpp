// What cannot be brought about from outside the library; tests/system has the rest.
#include <climits>

#include "VarnelDTMCommon/VarnelDTMBase.h"
#include "fendral/Face/DTMComObject.h"
#include "fendral/Threading/Threads.h"
#include "testbed/Ask.h"
#include "testbed/ControllerFaults.h"
#include "testbed/DtmDriver.h"
#include "testbed/HartClient.h"
#include "testbed/Lookup.h"
#include "testbed/SimulatedController.h"
#include "tests/fendral/LogCapture.h"
#include "tests/support/Testing.h"

namespace {

using namespace std::chrono_literals;
using namespace testbed;

// Leaves the DTM ready for scans against the simulated controller. The address and the port, which
// is asked from the controller, are entered before ApplyChanges so that they are part of what is
// applied.
void SetCommunicationTo(DtmDriver& dtm, const SimulatedController& controller) {
  dtm.InitNew();
  dtm.Config();
  dtm.SetItem(L"IPAddress", kLoopbackAddress);
  dtm.SetItem(L"PortNumber", std::to_wstring(controller.GetPort()).c_str());
  dtm.SetItem(L"ApplyChanges");
  dtm.SetCommunication();
}

std::wstring GetState(const DtmDriver& dtm) {
  return Lookup(AskText(dtm.Get(), &IDTMBaseServices::GetDTMInfo), L"//@state");
}

// With threads refused, both requests have to fail and the DTM has to stay usable. The scan
// afterwards proves that the communication was not half taken down.
TEST(VarnelDTMBase, WithoutAStopThreadTheFrameIsRefusedAndCommunicationGoesOn) {
  const LogCapture log;
  const SimulatedController controller;
  const auto frame = com::Make<Frame>();
  DtmDriver dtm(frame, com::Make<CDTMComObject<VarnelDTMBase>>());
  SetCommunicationTo(dtm, controller);

  RefuseThreadsForTesting(true);
  EXPECT_FALSE(AskFlag(dtm.Get(), &IDtm::PrepareToReleaseCommunication));
  EXPECT_FALSE(AskFlag(dtm.Get(), &IDtm::ReleaseCommunication));
  RefuseThreadsForTesting(false);
  EXPECT_TRUE(log.Contains(LogLevel::Error, "Callback_PrepareToReleaseCommunication"));

  HartClient(dtm.GetChannel(L"Rack 0 Slot 17 Channel 3")).RequestTopologyScan(*frame).Await();
  EXPECT_TRUE(log.Contains(LogLevel::Trace, "CCommJobScan::DoExecute RACK=0 and SLOT=17\n"));
  dtm.ReleaseCommunication();
}

class QuicklyStoppedDtm : public VarnelDTMBase {
 public:
  QuicklyStoppedDtm() : VarnelDTMBase(200ms) {}
};

// Each scan polls far longer than the DTM waits for the stop, until the fault is cleared.
class AStopThatOutlivesItsWait : public testing::Test {
 protected:
  // The fault is set after the communication stands but before the scans, which are started
  // without waiting for their end. They are therefore still running when a test asks for the
  // release.
  void SetUp() override {
    SetCommunicationTo(dtm_, controller_);
    controller_.SetFault(NotReady(INT_MAX));
    for (const FittedDevice& fitted : {kThermometer, kPressureGauge, kLevelGauge}) {
      // Channels are numbered from 1 with eight to a slot, so slot 2 and channel 3 give 2 * 8 + 3
      // + 1 = 20.
      HartClient(dtm_.GetChannel(fitted.slot * 8L + fitted.channel + 1))
          .RequestTopologyScan(*frame_);
    }
  }

  bool Ask(HRESULT (STDMETHODCALLTYPE IDtm::*method)(VARIANT_BOOL*)) {
    return AskFlag(dtm_.Get(), method);
  }

  // The order matters: dtm_ is built from frame_, and at the end it goes first, while the frame
  // and the controller still exist.
  SimulatedController controller_;
  const com::Ptr<Frame> frame_ = com::Make<Frame>();
  DtmDriver dtm_{frame_, com::Make<CDTMComObject<QuicklyStoppedDtm>>()};
};

TEST_F(AStopThatOutlivesItsWait, RefusesTheReleaseUntilTheStopHasEnded) {
  EXPECT_TRUE(Ask(&IDtm::PrepareToReleaseCommunication));
  EXPECT_FALSE(Ask(&IDtm::ReleaseCommunication));
  EXPECT_EQ(GetState(dtm_), L"CommunicationSet");

  controller_.SetFault(nullptr);
  frame_->WaitFor("OnPreparedToReleaseCommunication");
  // One response for each scan of SetUp, so no scan is still open when the event has arrived.
  EXPECT_EQ(frame_->Count("OnScanResponse"), 3u);
  EXPECT_TRUE(Ask(&IDtm::ReleaseCommunication));
  EXPECT_EQ(GetState(dtm_), L"Configured");
}

TEST_F(AStopThatOutlivesItsWait, GivesItsEventToAPreparationThatFollowsARefusedRelease) {
  EXPECT_FALSE(Ask(&IDtm::ReleaseCommunication));
  EXPECT_TRUE(Ask(&IDtm::PrepareToReleaseCommunication));
  EXPECT_EQ(frame_->Count("OnPreparedToReleaseCommunication"), 0u);

  controller_.SetFault(nullptr);
  frame_->WaitFor("OnPreparedToReleaseCommunication");
  EXPECT_TRUE(Ask(&IDtm::ReleaseCommunication));
  EXPECT_EQ(GetState(dtm_), L"Configured");
  // Counted after the release, so a second event from the stop or from the release itself would
  // show here.
  EXPECT_EQ(frame_->Count("OnPreparedToReleaseCommunication"), 1u);
}

}  // namespace
