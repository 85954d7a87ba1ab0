// What cannot be brought about from outside the library; tests/system has the rest.
#include "VarnelDTMCommon/VarnelDTMBase.h"
#include "fendral/Face/DTMComObject.h"
#include "fendral/Threading/Threads.h"
#include "testbed/Ask.h"
#include "testbed/DtmDriver.h"
#include "testbed/HartClient.h"
#include "testbed/SimulatedController.h"
#include "tests/fendral/LogCapture.h"
#include "tests/support/Testing.h"

namespace {

using namespace testbed;

TEST(VarnelDTMBase, WithoutAStopThreadTheFrameIsRefusedAndCommunicationGoesOn) {
  const LogCapture log;
  const SimulatedController controller;
  const auto frame = com::Make<Frame>();
  DtmDriver dtm(frame, com::Make<CDTMComObject<VarnelDTMBase>>());
  dtm.InitNew();
  dtm.Config();
  dtm.SetItem(L"IPAddress", kLoopbackAddress);
  dtm.SetItem(L"PortNumber", std::to_wstring(controller.GetPort()).c_str());
  dtm.SetItem(L"ApplyChanges");
  dtm.SetCommunication();

  RefuseThreadsForTesting(true);
  EXPECT_FALSE(AskFlag(dtm.Get(), &IDtm::PrepareToReleaseCommunication));
  EXPECT_FALSE(AskFlag(dtm.Get(), &IDtm::ReleaseCommunication));
  RefuseThreadsForTesting(false);
  EXPECT_TRUE(log.Contains(LogLevel::Error, "Callback_PrepareToReleaseCommunication"));

  HartClient(dtm.GetChannel(L"Rack 0 Slot 17 Channel 3")).RequestTopologyScan(*frame).Await();
  EXPECT_TRUE(log.Contains(LogLevel::Trace, "CCommJobScan::DoExecute RACK=0 and SLOT=17\n"));
  dtm.ReleaseCommunication();
}

}  // namespace
