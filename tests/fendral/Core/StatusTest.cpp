/*
 * Checks what the core sends out when its state or one of its flags changes, and which calls it
 * refuses. The tests drive core_ and read the results from the calls recorded by frame_, the
 * updates that reach an opened control, and the lines in log_. What the frame hears of the online
 * state depends on its FDT version: 1.2 gets OnOnlineStateChanged, 1.21 gets transition documents
 * through OnStateChanged.
 */
#include "fendral/Xml/XMLLoader.h"
#include "fendral/Xml/XMLUtilities.h"
#include "tests/fendral/Core/CoreFixture.h"

namespace {

using enum DtmState;

std::string Update(const std::string& attribute) {
  return "OnUpdateUI(1,<DTMInfo " + attribute + " />)";
}

class CoreStatusTest : public CoreFixture {
 protected:
  // SetState called with the state alone refuses a move that the state machine does not allow, so
  // the list has to be a legal path from the current state.
  void GoThrough(std::initializer_list<DtmState> states) {
    for (const DtmState state : states) {
      core_->SetState(state);
    }
  }

  // Each transition document as "previous>current", with the error's tag if it has one.
  Calls GetTransitions() {
    Calls transitions;
    for (const testbed::Call& call : frame_->GetCalls("OnStateChanged")) {
      const xml::Document document = LoadXml(call.arguments.at(1).c_str());
      const auto read = [&](const wchar_t* query) {
        return com::Narrow(
            CXMLUtilities::GetNodeValue(document, _bstr_t(L"/FDT/DtmStateTransition/") + query));
      };
      // The tag follows without a separator, so an error tagged '!' gives
      // "goingOnline>communicationSet!"; without an error the last part is empty.
      transitions.push_back(read(L"PreviousState/@fdt:dtmStateMachine") + '>' +
                            read(L"CurrentState/@fdt:dtmStateMachine") +
                            read(L"fdt:CommunicationError/@tag"));
    }
    return transitions;
  }
};

TEST_F(CoreStatusTest, RefusalsNameTheCallAndTheState) {
  core_->SetState(Configured);
  const CBaseException move = ThrownBy([&] { core_->SetState(Online); });
  EXPECT_EQ(move.GetErrorCode(), ErrorCode::InvalidStateTransition);
  EXPECT_TEXT(move.GetMessage(), L"Configured -> Online");

  core_->SetState(Zombie);
  const CBaseException in = ThrownBy([&] { core_->VerifyCondition(DtmOperation::Config); });
  EXPECT_EQ(in.GetErrorCode(), ErrorCode::RejectedByStateMachine);
  EXPECT_TEXT(in.GetMessage(), L"IDtm::Config [State:Zombie]");

  // ThrownBy gives an exception without text when nothing was thrown, so an empty message means
  // that the call was allowed. Of the three versions tried, only 1.21 refuses Topology in this
  // state; the unknown 7 behaves like 1.2.
  const auto outgoingIn = [&](FdtVersionNumber version) {
    core_->SetFdtVersion(version);
    return ThrownBy([&] { core_->VerifyCondition(FrameOperation::Topology); }).GetMessage();
  };
  EXPECT_TEXT(outgoingIn(FdtVersionNumber::Fdt12), L"");
  EXPECT_FALSE(log_.Contains("Running in"));
  EXPECT_TEXT(outgoingIn(FdtVersionNumber::Fdt121), L"IFdtTopology [State:Zombie]");
  EXPECT_TEXT(outgoingIn(FdtVersionNumber{7}), L"");
  EXPECT_TRUE(log_.Contains(LogLevel::Warning, "Unknown Fdt Version, fall back to 1.2"));
}

TEST_F(CoreStatusTest, SendsAFlagToTheUserInterfacesOnlyWhenItChanges) {
  const auto control = OpenControl();
  // The second pass repeats the values of the first and sends nothing: four updates come from the
  // first pass and the fifth from the reset below.
  for (int twice = 0; twice < 2; ++twice) {
    core_->SetDataSetState(DataSetState::InvalidModified);
    core_->SetIsCommunicating(true);
    core_->CanOpenPrivateDialog(true);
    core_->SetIsModifiedInDevice(true);
  }
  core_->SetIsCommunicating(false);
  EXPECT_EQ(control->AwaitUpdates(5),
            (Calls{Update("dataSetState='invalidModified'"), Update("isCommunicating='1'"),
                   Update("isPrivateDialogEnabled='1'"), Update("modifiedInDevice='1'"),
                   Update("isCommunicating='0'")}));
  EXPECT_EQ(TakeFrameCalls(), Calls{"OnFunctionChanged(Sys)"});
}

TEST_F(CoreStatusTest, OnlyTheStoredFlagsModifyTheDataSet) {
  core_->SetDeviceType(CDeviceType(
      L"<FDT xmlns:fdt='x-schema:FDTDataTypesSchema.xml'><fdt:DtmDeviceType/></FDT>", nullptr));
  const auto modifies = [&](const std::function<void()>& change) {
    // Saving with the clear flag set makes the data set clean first, so IsModified afterwards
    // speaks for this change alone.
    core_->GetPersistenceManager().Save(CStreamWrapper::CreateMemoryStream(), true);
    change();
    return core_->GetPersistenceManager().IsModified();
  };
  EXPECT_TRUE(modifies([&] { core_->SetDataSetState(DataSetState::ValidModified); }));
  EXPECT_FALSE(modifies([&] { core_->SetDataSetState(DataSetState::ValidModified); }));
  EXPECT_TRUE(modifies([&] { core_->SetIsModifiedInDevice(true); }));
  EXPECT_FALSE(modifies([&] { core_->SetIsCommunicating(true); }));
}

TEST_F(CoreStatusTest, TellsAnFdt12FrameOnlyOfGoingOnlineAndOffline) {
  // Falling back from GoingOnline to CommunicationSet is silent, and so is GoingOffline followed
  // by Online. The offline event comes on reaching CommunicationSet, whether directly from Online
  // or through GoingOffline.
  GoThrough({CommunicationSet, GoingOnline, CommunicationSet, GoingOnline, Online, GoingOffline,
             Online, CommunicationSet, GoingOnline, Online, GoingOffline, CommunicationSet,
             Configured});
  const std::string online = "OnOnlineStateChanged(Sys,true)";
  const std::string offline = "OnOnlineStateChanged(Sys,false)";
  EXPECT_EQ(TakeFrameCalls(), (Calls{online, offline, online, offline}));
}

TEST_F(CoreStatusTest, TellsAnFdt121FrameOfEveryStepWithinCommunication) {
  core_->SetFdtVersion(FdtVersionNumber::Fdt121);
  GoThrough({CommunicationSet, GoingOnline, Online, GoingOffline, CommunicationSet, Configured});
  EXPECT_EQ(GetTransitions(), (Calls{"communicationSet>goingOnline", "goingOnline>online",
                                     "online>goingOffline", "goingOffline>communicationSet"}));
  EXPECT_EQ(frame_->Count("OnOnlineStateChanged"), 0u);

  // Without this interface the transition cannot be delivered, but SetState still succeeds and the
  // failure is only logged.
  frame_->Withhold(__uuidof(IDtmEvents2));
  GoThrough({CommunicationSet, GoingOnline});
  EXPECT_TRUE(log_.Contains(LogLevel::Error, "Failed!\n-2147467259"));
}

TEST_F(CoreStatusTest, AnInformationTextMarksAnAbortAndMayCarryItsError) {
  core_->SetFdtVersion(FdtVersionNumber::Fdt121);
  const auto control = OpenControl();
  GoThrough({CommunicationSet, GoingOnline});
  core_->SetState(CommunicationSet, false,
                  L"<FDT xmlns:fdt='x-schema:FDTDataTypesSchema.xml'>"
                  L"<fdt:CommunicationError tag='!'/></FDT>");
  // A text that is no XML leaves the transition document without an error, and the control gets
  // the plain state. For the error above it gets Aborted in place of CommunicationSet.
  core_->SetState(GoingOnline, false, L"no XML");

  EXPECT_EQ(GetTransitions(),
            (Calls{"communicationSet>goingOnline", "goingOnline>communicationSet!",
                   "communicationSet>goingOnline"}));
  EXPECT_EQ(control->AwaitUpdates(4),
            (Calls{Update("state='CommunicationSet'"), Update("state='GoingOnline'"),
                   Update("state='Aborted'"), Update("state='GoingOnline'")}));
}

TEST_F(CoreStatusTest, UserInterfacesEndWithTheStateThatTheFrameSetInsideItsEvent) {
  GoThrough({CommunicationSet, GoingOnline, Online});
  const auto control = OpenControl();
  // The handler changes the state again before the outer SetState has returned. The control must
  // still get CommunicationSet before Configured, or it would end up showing a state that the core
  // has left.
  frame_->On("OnOnlineStateChanged", [&](const testbed::Call&) { core_->SetState(Configured); });
  core_->SetState(CommunicationSet);
  EXPECT_EQ(control->AwaitUpdates(2),
            (Calls{Update("state='CommunicationSet'"), Update("state='Configured'")}));
}

}  // namespace
