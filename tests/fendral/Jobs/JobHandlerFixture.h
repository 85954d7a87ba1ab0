// A running job handler with one child DTM in the test's apartment.
#pragma once

#include "fendral/Threading/Threads.h"
#include "testbed/ChildDtm.h"
#include "testbed/FdtTypeLibrary.h"
#include "testbed/MessagePump.h"
#include "tests/fendral/Jobs/TestJobHandler.h"
#include "tests/fendral/LogCapture.h"
#include "tests/support/Testing.h"

class JobHandlerFixture : public testing::Test {
 protected:
  JobHandlerFixture() {
    testbed::EnsureFdtTypeLibrary();
    handler_.onCall = [this](const std::string& call) { ActAsDevice(call); };
    handler_.Start();
  }
  ~JobHandlerFixture() override { LetGo(); }

  bool RequestConnect(const _bstr_t& id) {
    return handler_.ConnectRequest(child_, id, {}, {}, nullptr);
  }
  bool Transact(const _bstr_t& id, const _bstr_t& reference) {
    return handler_.TransactionRequest(id, reference, nullptr);
  }
  bool Disconnect(const _bstr_t& id, const _bstr_t& reference) {
    return handler_.DisconnectRequest(id, reference, nullptr);
  }
  bool Scan(const _bstr_t& id, const _bstr_t& request = {}) {
    return handler_.ChannelScanRequest(id, request, nullptr);
  }

  // Answers the reference, and leaves no calls on record.
  _bstr_t Connect() {
    EXPECT_TRUE(RequestConnect(L"connect"));
    const _bstr_t reference = child_->WaitFor("OnConnectResponse").arguments[1].c_str();
    child_->ForgetCalls();
    handler_.TakeCalls();
    return reference;
  }

  void WaitFor(std::string_view call) {
    EXPECT_TRUE(testbed::PumpUntil([&] { return handler_.CountCalls(call) > 0; })) << call;
  }

  // Returns once all that was queued has been executed and answered.
  void Drain() {
    const int before = handler_.CountCalls("SignalScanResponse(drain");
    EXPECT_TRUE(Scan(L"drain"));
    EXPECT_TRUE(testbed::PumpUntil(
        [&] { return handler_.CountCalls("SignalScanResponse(drain") > before; }));
  }

  // The child's calls as "method(first argument)".
  Calls Answers() const {
    Calls answers;
    for (const testbed::Call& call : child_->GetCalls()) {
      answers.push_back(call.method + "(" + com::Narrow(call.arguments[0]) + ")");
    }
    return answers;
  }

  // Ends the wait of the jobs that are held.
  void LetGo() { SetEvent(letGo_.get()); }

  const LogCapture log_;
  const com::UniqueHandle letGo_ = CreateManualResetEvent();
  const com::Ptr<testbed::ChildDtm> child_ = com::Make<testbed::ChildDtm>();
  std::function<void(const std::string&)> onCall_;
  TestJobHandler handler_;

 private:
  // A job's invoke id says what the device does with it.
  void ActAsDevice(const std::string& call) {
    if (onCall_) {
      onCall_(call);
    }
    if (call.starts_with("Execute(held") || call == "Execute(uncancelable)") {
      WaitForSingleObject(letGo_.get(), INFINITE);
    }
    if (call == "Execute(refused)") {
      throw CBaseException("Device", ErrorCode::CommunicationError, L"the device's document");
    }
    if (call.starts_with("Execute(") && call.ends_with("broken)")) {
      throw std::runtime_error("wire cut");
    }
  }
};
