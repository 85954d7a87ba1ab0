// Usage: VarnelDemo [ADDRESS [PORT]]
// Drives the registered DTM as a frame would and tells each step. Without an address it talks to
// the simulated controller. It sends devices nothing but the reading commands 0 and 1.
#include <bit>
#include <cstdio>
#include <optional>
#include <stdexcept>

#include "platform/idl/Satellite.h"
#include "testbed/Ask.h"
#include "testbed/ControllerDtm.h"
#include "testbed/HartClient.h"
#include "testbed/Lookup.h"
#include "testbed/Program.h"
#include "testbed/SimulatedController.h"

namespace testbed {
namespace {

constexpr wchar_t kUsualPort[] = L"1234";
constexpr int kReadPrimaryVariable = 1;

// Scans the channels in turn and stops at the first whose result names a manufacturer. The client
// that did the scan is returned, so the caller connects through the same channel.
HartClient FindFirstDevice(ControllerDtm& dtm, const Frame& frame) {
  for (long position = 1; position <= ControllerDtm::kChannelCount; ++position) {
    HartClient client(dtm.GetChannel(position));
    const _bstr_t result = client.RequestTopologyScan(frame).Await();
    // Without this check a controller that fell silent could pass for a row of channels without
    // devices. The count covers the whole life of the frame, so an error from before the scan
    // stops it too.
    Require(frame.Count("OnErrorMessage") == 0, "The controller stopped answering during the scan");
    const std::wstring name(
        com::TextView(AskText(client.GetChannel(), &IChannelConfiguration::GetChannelId)));
    const std::wstring manufacturer = Lookup(result, L"//@fdthart:manufacturerId");
    if (!manufacturer.empty()) {
      Say("Scan", name + L": manufacturer " + manufacturer + L", device type " +
                      Lookup(result, L"//@fdthart:deviceTypeId"));
      return client;
    }
    Say("Scan", name + L": no device");
  }
  throw std::runtime_error("No channel has a HART device at polling address 0");
}

// The reply's data is the code of the unit, then a big-endian float.
std::wstring DescribeProcessValue(const _bstr_t& response) {
  const std::wstring data = Lookup(response, L"//@byteArray");
  // Two hexadecimal digits stand for a byte, so the unit and the float take ten. For example,
  // 2041C80000 splits into 20, which is unit code 32, and 41C80000, which is the float 25.
  Require(data.size() >= 10, "The device did not send its process value");
  // The digits come most significant first, so parsing them as one number gives the float's bits
  // without swapping bytes.
  const auto bits = static_cast<std::uint32_t>(std::stoul(data.substr(2, 8), nullptr, 16));
  char text[64];
  std::snprintf(text, sizeof text, "process value %g (HART unit code %d)",
                std::bit_cast<float>(bits), std::stoi(data.substr(0, 2), nullptr, 16));
  return std::wstring(com::TextView(com::Widen(text)));
}

void ReadFromDevice(ControllerDtm& dtm, const Frame& frame) {
  HartClient client = FindFirstDevice(dtm, frame);
  // A refusal shows as a communicationError attribute in the response document, so getting a
  // response does not yet mean being connected.
  Require(Lookup(client.Connect(), L"//@communicationError").empty(),
          "The device did not accept the connection");
  Say("Connect", L"a child DTM is connected");
  Say("Read", DescribeProcessValue(client.RequestTransaction(kReadPrimaryVariable).Await()));
  // Waiting here ensures that the child is disconnected before Run releases the controller DTM's
  // communication.
  client.RequestDisconnect().Await();
  Say("Disconnect", L"the child DTM is disconnected");
}

void Run(const _bstr_t& address, const _bstr_t& port) {
  const com::Ptr<Frame> frame = com::Make<Frame>();
  ControllerDtm dtm(frame);
  dtm.InitNew();
  dtm.Config();
  Say("Create", Lookup(AskText(dtm.Get(), &IDtmInformation::GetInformation),
                       L"//DtmInfo/fdt:VersionInformation/@name"));

  dtm.SetAddress(address, port);
  // Kept for comparison with what the second DTM reports after loading the saved data set.
  const std::wstring configured = dtm.DescribeAddress();
  Say("Set address", configured);
  dtm.SetCommunication();
  Say("Check", L"the controller answers");
  ReadFromDevice(dtm, *frame);
  dtm.ReleaseCommunication();

  const DataSet dataSet = dtm.Save();
  Say("Save", std::to_wstring(dataSet.size()) + L" bytes");
  ControllerDtm reloaded(frame);
  // Load takes the place of InitNew here, and Config follows either of them.
  reloaded.Load(dataSet);
  reloaded.Config();
  Require(reloaded.DescribeAddress() == configured, "The reloaded data set has another address");
  Say("Reload", L"a second DTM has " + configured);

  // An explicit Release raises an error if the DTM refuses. The destructor, which finds nothing
  // left to do after it, would only make attempts.
  reloaded.Release();
  dtm.Release();
  Say("Release", L"both DTMs are released");
}

void RunWithArguments(ProgramArguments arguments) {
  if (!arguments.empty()) {
    Require(arguments.size() <= 2, "Usage: VarnelDemo [ADDRESS [PORT]]");
    Run(arguments[0], arguments.size() == 2 ? arguments[1] : kUsualPort);
    return;
  }
  // Has to outlive Run, which talks to it through the port it reports.
  const SimulatedController controller;
  Say("Simulate", L"a controller with three HART devices");
  Run(kLoopbackAddress, com::ToText(std::to_wstring(controller.GetPort())));
}

}  // namespace
}  // namespace testbed

extern "C" int wmain(int count, wchar_t** arguments) {
  return testbed::RunProgram(count, arguments, testbed::RunWithArguments);
}
