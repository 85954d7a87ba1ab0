#include "testbed/ChildDtm.h"
#include "tests/fendral/Core/CoreFixture.h"
#include "tests/platform/satellite/PathChannel.h"

namespace {

class CoreServicesTest : public CoreFixture {
 protected:
  void SetUp() override {
    CoreFixture::SetUp();
    core_->AddChannel(L"Channel", com::Make<PathChannel>(L"Path"));
    frame_->AddChild(L"Child", L"Path", child_);
  }

  // A digit for each simple request: whether it succeeded.
  std::string AskEverything() {
    std::string answers;
    for (const bool answer :
         {core_->OpenActiveXRequest(L"call"), core_->CloseActiveXRequest(L"id", false),
          core_->LockDataSet(), core_->UnlockDataSet(),
          core_->UserDialog(L"text") == testbed::Frame::kDialogAnswer}) {
      answers += answer ? '1' : '0';
    }
    return answers;
  }

  const com::Ptr<testbed::ChildDtm> child_ = com::Make<testbed::ChildDtm>();
};

TEST_F(CoreServicesTest, PassesRequestsOnAndReportsRefusals) {
  EXPECT_EQ(AskEverything(), "11111");
  const Calls calls = TakeFrameCalls();
  EXPECT_EQ(calls, (Calls{"OpenActiveXControlRequest(Sys,call)", "CloseActiveXControlRequest(id)",
                          "LockDataSet(Sys)", "UnlockDataSet(Sys)", "UserDialog(Sys,text)"}));
  EXPECT_FALSE(log_.Contains("Level: 2"));
  for (const char* trace :
       {"DataSet was successfully locked\nSys", "DataSet was successfully unlocked\nSys"}) {
    EXPECT_TRUE(log_.Contains(LogLevel::LibraryTrace, trace)) << trace;
  }

  for (const HRESULT refusal : {S_OK, E_FAIL}) {
    for (const std::string& call : calls) {
      frame_->Refuse(call.substr(0, call.find('(')), refusal);
    }
    EXPECT_EQ(AskEverything(), "00000");
  }
  for (const char* warning :
       {"IFdtActiveX::CloseActiveXControlRequest failed!\n-2147467259", "Cannot lock DTM dataset",
        "UnlockDataSet failed!", "UserDialog failed!"}) {
    EXPECT_TRUE(log_.Contains(LogLevel::Warning, warning)) << warning;
  }
}

TEST_F(CoreServicesTest, DoesNotCallAnFdt121FrameInAStateThatForbidsIt) {
  core_->SetFdtVersion(FdtVersionNumber::Fdt121);
  core_->SetState(DtmState::NewEnabled, true);
  EXPECT_EQ(AskEverything(), "00000");
  EXPECT_FALSE(core_->CloseActiveXRequest(L"id", true));
  EXPECT_FALSE(core_->GetDTMForSystemTag(L"Child"));
  EXPECT_FALSE(core_->ReleaseDTMForSystemTag(L"Child"));
  EXPECT_FALSE(log_.Contains("IFdtTopology [State:"));
  std::vector<_bstr_t> children;
  core_->GetLinkedDTMs(L"Sys", L"Path", children);
  EXPECT_ERROR(core_->GetChildren(L"Channel", children), ErrorCode::RejectedByStateMachine);

  EXPECT_EQ(TakeFrameCalls(), Calls{});
  EXPECT_TRUE(log_.Contains(LogLevel::Error, "IFdtContainer::LockDataSet [State:NewEnabled]"));
}

TEST_F(CoreServicesTest, ADecoupledCloseReachesTheFrameLater) {
  EXPECT_TRUE(core_->CloseActiveXRequest(L"id", true));
  EXPECT_EQ(TakeFrameCalls(), Calls{});
  PumpMessages();
  EXPECT_EQ(TakeFrameCalls(), Calls{"CloseActiveXControlRequest(id)"});
}

TEST_F(CoreServicesTest, WarnsOfAChildThatWasNotHandedBackUntilItIs) {
  const auto terminationWarns = [&] {
    const LogCapture log;
    CDTMBaseImpl other;
    other.Initialize(&hooks_, nullptr, nullptr);
    other.Terminate();
    return log.Contains(LogLevel::Warning, "Imbalance between GetDTMForSystemTag");
  };
  EXPECT_FALSE(core_->GetDTMForSystemTag(L"Unknown"));
  EXPECT_TRUE(log_.Contains(LogLevel::Warning, "SystemTag not found!"));
  EXPECT_FALSE(terminationWarns());

  EXPECT_TRUE(core_->GetDTMForSystemTag(L"Child"));
  frame_->Refuse("ReleaseDtmForSystemTag");
  EXPECT_FALSE(core_->ReleaseDTMForSystemTag(L"Child"));
  EXPECT_TRUE(terminationWarns());

  frame_->Accept("ReleaseDtmForSystemTag");
  EXPECT_TRUE(core_->ReleaseDTMForSystemTag(L"Child"));
  EXPECT_FALSE(terminationWarns());
}

TEST_F(CoreServicesTest, ReadsAChildsRequiredProtocolsAndAlwaysHandsItBack) {
  EXPECT_TRUE(core_->IsProtocolRequired(L"Child", L"036d1498-387b-11d4-86e1-00e0987270b9"));
  EXPECT_FALSE(core_->IsProtocolRequired(L"Child", L"other"));
  EXPECT_FALSE(core_->IsProtocolRequired(L"Unknown", testbed::kHartProtocol));

  child_->parameters = com::ReplaceFirst(child_->parameters, L"required", L"supported");
  EXPECT_FALSE(core_->IsProtocolRequired(L"Child", testbed::kHartProtocol));
  EXPECT_TRUE(log_.Contains(LogLevel::Error, "ExtractRequiredProtocols"));
  child_->Withhold(__uuidof(IDtmParameter));
  EXPECT_FALSE(core_->IsProtocolRequired(L"Child", testbed::kHartProtocol));
  EXPECT_EQ(frame_->Count("ReleaseDtmForSystemTag"), 4u);
}

TEST_F(CoreServicesTest, ChangesTheTopologyBelowANamedChannel) {
  EXPECT_TEXT(core_->CreateChild(L"Channel", L"type"), L"Child1");
  std::vector<_bstr_t> children;
  core_->GetChildren(L"Channel", children);
  core_->DeleteChild(L"Channel", L"Child");
  core_->GetLinkedDTMs(L"Parent", L"Path", children);

  ASSERT_EQ(children.size(), 3u);
  EXPECT_TEXT(children[0] + children[1] + children[2], L"ChildChild1Child1");
  EXPECT_EQ(TakeFrameCalls(), (Calls{"CreateChild(type,Path)", "GetChildren(Sys,Path)",
                                     "DeleteChild(Child,Path)", "GetChildren(Parent,Path)"}));
}

TEST_F(CoreServicesTest, RaisesTheFailuresOfTopologyRequests) {
  std::vector<_bstr_t> children;
  frame_->Refuse("GetChildren", E_FAIL);
  frame_->Refuse("CreateChild");
  const std::pair<const wchar_t*, std::function<void()>> requests[] = {
      {L"IFdtTopology::GetChildren hr=-2147467259",
       [&] { core_->GetChildren(L"Channel", children); }},
      {L"IFdtTopology::CreateChild hr=0", [&] { core_->CreateChild(L"Channel", L"type"); }},
      {L"IFdtTopology::DeleteChild hr=0", [&] { core_->DeleteChild(L"Channel", L"Unknown"); }}};
  for (const auto& [message, request] : requests) {
    EXPECT_ERROR(request(), ErrorCode::FrameCallFailed);
    EXPECT_TEXT(ThrownBy(request).GetMessage(), message);
  }
  core_->GetLinkedDTMs(L"Sys", L"Path", children);
  EXPECT_TRUE(log_.Contains(LogLevel::Warning, "IFdtContainer::GetChildNodes failed!"));

  core_->ClearChannelDictionary();
  EXPECT_ERROR(core_->GetChildren(L"Channel", children), ErrorCode::ChannelNotFound);

  frame_->Withhold(__uuidof(IFdtTopology));
  EXPECT_ERROR(core_->GetChildren(L"Channel", children), ErrorCode::InterfaceNotSupported);
  core_->GetLinkedDTMs(L"Sys", L"Path", children);
  EXPECT_TRUE(log_.Contains(LogLevel::Warning, "does not suppoert IFdtTopology"));
  EXPECT_TRUE(children.empty());
}

}  // namespace
