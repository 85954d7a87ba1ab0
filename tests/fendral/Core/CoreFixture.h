// A configured core with the system tag "Sys" in the testbed's frame, speaking FDT 1.2.
#pragma once

#include "fendral/Core/DTMBaseImpl.h"
#include "platform/com/Paths.h"
#include "testbed/Frame.h"
#include "tests/fendral/Expectations.h"
#include "tests/fendral/Functions/FakeControl.h"
#include "tests/fendral/LogCapture.h"

class CoreFixture : public testing::Test, private IDecoupledMessages {
 protected:
  void SetUp() override {
    decoupler_.Create(this);
    core_->Initialize(&hooks_, com::ThisModule(), &decoupler_);
    core_->SetSystemTag(L"Sys");
    core_->SetContainer(frame_);
    core_->SetState(DtmState::Configured, true);
    frame_->ForgetCalls();
  }

  // What the frame got since the last time, each call as "Method(first,second)".
  Calls TakeFrameCalls() {
    Calls calls;
    for (const testbed::Call& call : frame_->GetCalls()) {
      std::string text = call.method + '(';
      for (const std::wstring& argument : call.arguments) {
        text += com::Narrow(argument) + ',';
      }
      text.back() = ')';
      calls.push_back(text);
    }
    frame_->ForgetCalls();
    return calls;
  }

  com::Ptr<FakeControl> OpenControl(const _bstr_t& guiId = L"View") {
    const auto control = com::Make<FakeControl>();
    core_->GetUIManager().RegisterActiveXControl(guiId, L"Invoke", control->GetUnknown());
    frame_->ForgetCalls();
    return control;
  }

  const LogCapture log_;
  const com::Ptr<testbed::Frame> frame_ = com::Make<testbed::Frame>();
  FakeCallback hooks_;
  CMessageDecoupler decoupler_;
  std::unique_ptr<CDTMBaseImpl> core_ = std::make_unique<CDTMBaseImpl>();

 private:
  void ProcessDecoupledMessage(const _bstr_t& invokeId) override {
    core_->CloseActiveXRequest(invokeId, false);
  }
  void AsynchronousReleaseDTM() override {}
};
