// The registered VarnelPLC.dll in a frame, beside a simulated controller.
#pragma once

#include <optional>

#include "platform/idl/Satellite.h"
#include "testbed/Ask.h"
#include "testbed/ControllerDtm.h"
#include "testbed/ControllerFaults.h"
#include "testbed/HartClient.h"
#include "testbed/Lookup.h"
#include "testbed/MessagePump.h"
#include "tests/support/Libraries.h"
#include "tests/support/Testing.h"

// Starts with a new DTM that is configured. Every test must leave the library unloadable.
class SystemTest : public testing::Test {
 protected:
  void SetUp() override {
    dtm_.emplace(frame_);
    dtm_->InitNew();
    dtm_->Config();
  }

  void TearDown() override {
    dtm_.reset();
    EXPECT_EQ(CallEntryPoint(kDtmLibrary, "DllCanUnloadNow"), S_OK);
  }

  bool Ask(auto method, const auto&... arguments) {
    return testbed::AskFlag(dtm_->Get(), method, arguments...);
  }

  std::wstring GetInfo(const wchar_t* attribute) {
    return testbed::Lookup(testbed::AskText(dtm_->Get(), &IDTMBaseServices::GetDTMInfo),
                           _bstr_t(L"//@") + attribute);
  }
  std::wstring GetState() { return GetInfo(L"state"); }

  _bstr_t GetFunctions() {
    return testbed::AskText(
        dtm_->Get(), &IDtm::GetFunctions,
        L"<FDT xmlns='x-schema:FDTOperationPhaseSchema.xml' operationPhase='engineering'/>");
  }

  const com::Ptr<testbed::Frame> frame_ = com::Make<testbed::Frame>();
  std::optional<testbed::ControllerDtm> dtm_;
};

// The same with communication set. The controller has been recording from the start.
class OnlineSystemTest : public SystemTest {
 protected:
  void SetUp() override {
    SystemTest::SetUp();
    controller_.StartRecording();
    dtm_->SetAddress(testbed::kLoopbackAddress, std::to_wstring(controller_.GetPort()).c_str());
    dtm_->SetCommunication();
  }

  void TearDown() override {
    gate_.Open();
    SystemTest::TearDown();
  }

  testbed::HartClient ClientOf(const testbed::FittedDevice& fitted) {
    return testbed::HartClient(dtm_->GetChannel(fitted.slot * 8L + fitted.channel + 1));
  }

  testbed::HartClient Connected(const testbed::FittedDevice& fitted = testbed::kThermometer) {
    testbed::HartClient client = ClientOf(fitted);
    EXPECT_EQ(ErrorOf(client.Connect()), L"");
    return client;
  }

  // Keeps the execute thread inside the exchange that the request starts, until the gate opens.
  testbed::PendingAnswer Hold(auto&& request) {
    controller_.SetFault(gate_.Holding(testbed::Operation::Read));
    const testbed::PendingAnswer answer = request();
    EXPECT_TRUE(gate_.WaitForArrival());
    return answer;
  }

  static std::wstring ErrorOf(const _bstr_t& response) {
    return testbed::Lookup(response, L"//@communicationError");
  }
  static std::wstring ReadValue(testbed::HartClient& client) {
    return testbed::Lookup(client.RequestTransaction(1).Await(), L"//@byteArray");
  }

  // What the thermometer answers to command 1.
  static constexpr wchar_t kTemperature[] = L"2041AC0000";

  testbed::SimulatedController controller_;
  testbed::Gate gate_;
};
