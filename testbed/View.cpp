// Usage: VarnelView [PICTURE]
// Shows the parameter view of the registered DTM, which is connected to the simulated controller,
// until it is closed. With a file name it takes a PNG picture of the view and closes it at once.
#include "testbed/ControllerDtm.h"
#include "testbed/HartClient.h"
#include "testbed/MessagePump.h"
#include "testbed/OpenView.h"
#include "testbed/Program.h"
#include "testbed/Screenshot.h"
#include "testbed/SimulatedController.h"
#include "testbed/UserInput.h"

namespace testbed {
namespace {

void ShowView(const com::Ptr<Frame>& frame, IDtm* dtm, const wchar_t* picture) {
  OpenView view(frame, dtm);
  if (picture) {
    PumpPending();
    SaveScreenshot(view.GetHost().Handle(), picture);
    return;
  }
  Say("View", L"open; OK and Apply store the values, OK and Cancel close it");
  while (!PumpUntil([&] { return !view.IsOpen(); })) {
  }
}

void Run(ProgramArguments arguments) {
  Require(arguments.size() <= 1, "Usage: VarnelView [PICTURE]");
  const SimulatedController controller;
  const com::Ptr<Frame> frame = com::Make<Frame>();
  ControllerDtm dtm(frame);
  dtm.InitNew();
  dtm.Config();
  dtm.SetAddress(kLoopbackAddress, com::ToText(std::to_wstring(controller.GetPort())));
  Say("Simulate", L"a controller at " + dtm.DescribeAddress());

  // An address that the user enters is only stored: communication is never set again.
  dtm.SetCommunication();
  HartClient client(dtm.GetChannel(1L));
  client.Connect();
  ShowView(frame, dtm.Get(), arguments.empty() ? nullptr : arguments[0]);
  client.RequestDisconnect().Await();
  dtm.ReleaseCommunication();

  Say("Stored", dtm.DescribeSavedAddress());
  dtm.Release();
}

}  // namespace
}  // namespace testbed

extern "C" int wmain(int count, wchar_t** arguments) {
  return testbed::RunProgram(count, arguments, testbed::Run);
}
