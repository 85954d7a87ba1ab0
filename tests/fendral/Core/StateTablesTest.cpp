// The tables of the state chart, cell by cell. A row has a digit for each state, in their order.
#include "fendral/Core/DTMStateMachine.h"
#include "fendral/Core/FdtVersionExtender_1_2_1.h"
#include "tests/fendral/Expectations.h"
#include "tests/fendral/FakeDtm.h"

namespace {

struct Row {
  const wchar_t* name;
  const char* cells;
};

constexpr Row kTransitions[] = {
    {L"Up", "010100000000"},
    {L"NewCreated", "001000000000"},
    {L"NewEnabled", "000010000001"},
    {L"ExistingCreated", "000010000000"},
    {L"Running", "000001000000"},
    {L"Configured", "000000000111"},
    {L"GoingOffline", "000000010010"},
    {L"Online", "000000100010"},
    {L"GoingOnline", "000000010010"},
    {L"Destroyed", "000000000001"},
    {L"CommunicationSet", "000001001000"},
    {L"Zombie", "010100000000"},
};

constexpr Row kIncoming[] = {
    {L"IPersistXXX::InitNew", "100000000001"},
    {L"IPersistXXX::Load", "100000000001"},
    {L"IPersistXXX::Save", "000001111010"},
    {L"IDtm::Environment", "010100000000"},
    {L"IDtm::InitNew", "001000000000"},
    {L"IDtm::Config", "000010000000"},
    {L"IDtm::SetCommunication", "000001000000"},
    {L"IDtm::ReleaseCommunication", "000000000010"},
    {L"IDtm::PreparedToDelete", "000001000000"},
    {L"IDtm::PrepareToRelease", "001001000100"},
    {L"IDtm::SetLanguage", "001011000010"},
    {L"IDtm::InvokeFunctionRequest", "000001111010"},
    {L"IDtm::PrepareToReleaseCommunication", "000000111010"},
    {L"IDtm::PrivateDialogEnabled", "000001111010"},
    {L"IDtm::GetFunctions", "000011111010"},
    {L"IDtmActiveXInformation", "000011111010"},
    {L"IDtmApplication", "000001111010"},
    {L"IDtmChannel", "000011111010"},
    {L"IDtmDocumentation", "000001111010"},
    {L"IDtmDiagnosis", "000001111010"},
    {L"IDtmInformation", "001011111010"},
    {L"IDtmImportExport", "000001000000"},
    {L"IDtmOnlineDiagnosis", "000000011010"},
    {L"IDtmOnlineParameter", "000000011010"},
    {L"IDtmParameter", "000001111010"},
    {L"IFdtCommunicationEvents", "000000111010"},
    {L"IFdtEvents", "000011111010"},
    {L"IFdtChannel", "000011111010"},
    {L"IFdtChannelActiveXInformation", "000011111010"},
    {L"IFdtChannelSubTopology::OnAddChild", "000011111010"},
    {L"IFdtChannelSubTopology::OnRemoveChild", "000011111010"},
    {L"IFdtChannelSubTopology::ScanRequest", "000000011010"},
    {L"IFdtChannelSubTopology::ValidateAddChild", "000011111010"},
    {L"IFdtChannelSubTopology::ValidateRemoveChild", "000011111010"},
    {L"IFdtCommunication::Abort", "000000111010"},
    {L"IFdtCommunication::ConnectRequest", "000000111010"},
    {L"IFdtCommunication::DisconnectRequest", "000000111010"},
    {L"IFdtCommunication::TransactionRequest", "000000111010"},
    {L"IFdtCommunication::GetSupportedProtocols", "000001111010"},
    {L"IFdtCommunication::SequenceBegin", "000000111010"},
    {L"IFdtCommunication::SequenceStart", "000000111010"},
    {L"IFdtCommunication::SequenceEnd", "000000111010"},
    {L"IFdtFunctionBlockData", "000001111010"},
    {L"IDtm2::Environment2", "010100000000"},
    {L"IDtm2::SetSystemGuiLabel", "001011111010"},
    {L"IDtmInformation2", "001011111010"},
    {L"IDtmHardwareIdentification", "000000111010"},
    {L"IFdtCommunicationEvents2", "000000111010"},
    {L"IFdtChannelSubTopology2::SetChildrenAddresses", "000011111010"},
    {L"IFdtChannelScan::ScanRequest", "000000011010"},
    {L"IFdtChannelScan::CancelAction", "000000011010"},
    {L"IDtmSingleInstanceDataAccess::GetItemList", "000001111010"},
    {L"IDtmSingleInstanceDataAccess::Read", "000001111010"},
    {L"IDtmSingleInstanceDataAccess::Write", "000001111010"},
    {L"IDtmSingleDeviceDataAccess::CancelRequest", "000000111010"},
    {L"IDtmSingleDeviceDataAccess::ItemListRequest", "000001111010"},
    {L"IDtmSingleDeviceDataAccess::ReadRequest", "000000011010"},
    {L"IDtmSingleDeviceDataAccess::WriteRequest", "000000011010"},
};

constexpr Row kOutgoing[] = {
    {L"IFdtContainer::GetXMLSchemaPath", "001111111010"},
    {L"IFdtContainer::LockDataSet", "000011111010"},
    {L"IFdtContainer::SaveRequest", "000011111010"},
    {L"IFdtContainer::UnlockDataSet", "000011111010"},
    {L"IDtmEvents::OnApplicationClosed", "000011111010"},
    {L"IDtmEvents::OnDownloadFinished", "000000010000"},
    {L"IDtmEvents::OnErrorMessage", "001111111010"},
    {L"IDtmEvents::OnFunctionChanged", "000011111010"},
    {L"IDtmEvents::OnChannelFunctionChanged", "000011111010"},
    {L"IDtmEvents::OnInvokedFunctionFinished", "000011111010"},
    {L"IDtmEvents::OnNavigation", "000001111010"},
    {L"IDtmEvents::OnOnlineStateChanged", "000000111010"},
    {L"IDtmEvents::OnParameterChanged", "000011111010"},
    {L"IDtmEvents::OnPreparedToRelease", "000000000001"},
    {L"IDtmEvents::OnPreparedToReleaseCommunication", "000000111010"},
    {L"IDtmEvents::OnPrint", "000011111010"},
    {L"IDtmEvents::OnProgress", "000001111010"},
    {L"IDtmEvents::OnScanResponse", "000000010000"},
    {L"IDtmEvents::OnUploadFinished", "000000010000"},
    {L"IDtmAuditTrailEvents", "000001111010"},
    {L"IFdtActiveX", "000011111010"},
    {L"IFdtActiveX2", "000011111010"},
    {L"IFdtBulkData", "001011111010"},
    {L"IFdtDialog", "000011111010"},
    {L"IFdtTopology", "000001111010"},
    {L"IDtmSingleDeviceDataAccessEvents::OnItemListResponse", "000001111010"},
    {L"IDtmSingleDeviceDataAccessEvents::OnDeviceItemListChanged", "000001111010"},
    {L"IDtmSingleDeviceDataAccessEvents::OnReadResponse", "000000011010"},
    {L"IDtmSingleDeviceDataAccessEvents::OnWriteResponse", "000000011010"},
    {L"IDtmSingleInstanceDataAccessEvents", "000001111010"},
};

std::string CellsOf(const std::function<bool(DtmState)>& allowed) {
  std::string cells;
  for (std::size_t state = 0; state < std::size(kTransitions); ++state) {
    cells += allowed(static_cast<DtmState>(state)) ? '1' : '0';
  }
  return cells;
}

TEST(StateTablesTest, AllowsExactlyTheTransitionsOfTheChart) {
  CDTMStateMachine machine;
  EXPECT_EQ(machine.GetState(), DtmState::Up);
  for (int number = 0; const Row& row : kTransitions) {
    const auto from = static_cast<DtmState>(number++);
    const auto moves = [&](DtmState to) {
      machine.SetState(from, true);
      const bool refused = ThrownBy([&] { machine.SetState(to); }).IsSet();
      EXPECT_EQ(machine.GetState(), refused ? from : to);
      return !refused;
    };
    EXPECT_TEXT(CDTMStateMachine::GetStateName(from), row.name);
    EXPECT_EQ(CellsOf(moves), row.cells) << row.name;
  }
  EXPECT_EQ(CellsOf(CDTMStateMachine::IsCommunicationSet), "000000111010");
  EXPECT_TEXT(CDTMStateMachine::GetStateName(DtmState{12}), L"?Unknown State?");

  machine.SetState(DtmState::Configured, true);
  const CBaseException refused = ThrownBy([&] { machine.SetState(DtmState::Online); });
  EXPECT_EQ(refused.GetErrorCode(), ErrorCode::InvalidStateTransition);
  EXPECT_TEXT(refused.GetMessage(), L"Configured -> Online");
  EXPECT_TRUE(com::StartsWith(refused.GetLocation(), L"CDTMBase::SetState ("));
  EXPECT_TRUE(com::Contains(refused.GetLocation(), L"DTMStateMachine.cpp:"));
}

TEST(StateTablesTest, AllowsEachIncomingCallInExactlyItsStates) {
  CDTMStateMachine machine;
  for (int number = 0; const Row& row : kIncoming) {
    const auto operation = static_cast<DtmOperation>(number++);
    const auto allowed = [&](DtmState state) {
      machine.SetState(state, true);
      return machine.IsConditionAllowed(operation);
    };
    EXPECT_TEXT(CDTMStateMachine::GetConditionName(operation), row.name);
    EXPECT_EQ(CellsOf(allowed), row.cells) << row.name;
  }
  EXPECT_TEXT(CDTMStateMachine::GetConditionName(DtmOperation{58}), L"? Unknown Condition ?");
}

TEST(StateTablesTest, RestrictsOutgoingCallsInFdt121Only) {
  FakeStatus status;
  for (int number = 0; const Row& row : kOutgoing) {
    const auto operation = static_cast<FrameOperation>(number++);
    const auto cellsOf = [&](const CFdtVersionExtenderBase& extender) {
      return CellsOf([&](DtmState state) {
        status.state = state;
        return extender.IsOutgoingConditionAllowed(operation);
      });
    };
    EXPECT_TEXT(CFdtVersionExtenderBase::GetOutgoingConditionName(operation), row.name);
    EXPECT_EQ(cellsOf(CFdtVersionExtender_1_2_1(&status)), row.cells) << row.name;
    EXPECT_EQ(cellsOf(CFdtVersionExtender_1_2(&status)), "111111111111") << row.name;
  }
  for (const int unknown : {-1, 30}) {
    EXPECT_TEXT(CFdtVersionExtenderBase::GetOutgoingConditionName(FrameOperation{unknown}),
                L"? Unknown Condition ?");
  }
}

}  // namespace
