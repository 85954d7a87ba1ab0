#include "fendral/Core/DTMStateMachine.h"

#include "fendral/Base/BaseException.h"
#include "fendral/Core/Condition.h"

namespace {

using enum DtmState;

struct State {
  const wchar_t* name;
  DtmStates successors;
};

constexpr State kStates[] = {
    {L"Up", {NewCreated, ExistingCreated}},
    {L"NewCreated", {NewEnabled}},
    {L"NewEnabled", {Running, Zombie}},
    {L"ExistingCreated", {Running}},
    {L"Running", {Configured}},
    {L"Configured", {Destroyed, CommunicationSet, Zombie}},
    {L"GoingOffline", {Online, CommunicationSet}},
    {L"Online", {GoingOffline, CommunicationSet}},
    {L"GoingOnline", {Online, CommunicationSet}},
    {L"Destroyed", {Zombie}},
    {L"CommunicationSet", {Configured, GoingOnline}},
    {L"Zombie", {NewCreated, ExistingCreated}},
};
static_assert(std::size(kStates) == static_cast<std::size_t>(Zombie) + 1);

constexpr Condition kIncomingConditions[] = {
    {L"IPersistXXX::InitNew", {Up, Zombie}},
    {L"IPersistXXX::Load", {Up, Zombie}},
    {L"IPersistXXX::Save", kFromConfigured},
    {L"IDtm::Environment", {NewCreated, ExistingCreated}},
    {L"IDtm::InitNew", {NewEnabled}},
    {L"IDtm::Config", {Running}},
    {L"IDtm::SetCommunication", {Configured}},
    {L"IDtm::ReleaseCommunication", {CommunicationSet}},
    {L"IDtm::PreparedToDelete", {Configured}},
    {L"IDtm::PrepareToRelease", {NewEnabled, Configured, Destroyed}},
    {L"IDtm::SetLanguage", {NewEnabled, Running, Configured, CommunicationSet}},
    {L"IDtm::InvokeFunctionRequest", kFromConfigured},
    {L"IDtm::PrepareToReleaseCommunication", kWithCommunication},
    {L"IDtm::PrivateDialogEnabled", kFromConfigured},
    {L"IDtm::GetFunctions", kFromRunning},
    {L"IDtmActiveXInformation", kFromRunning},
    {L"IDtmApplication", kFromConfigured},
    {L"IDtmChannel", kFromRunning},
    {L"IDtmDocumentation", kFromConfigured},
    {L"IDtmDiagnosis", kFromConfigured},
    {L"IDtmInformation", kOnceEnabled},
    {L"IDtmImportExport", {Configured}},
    {L"IDtmOnlineDiagnosis", kUnlessGoingOffline},
    {L"IDtmOnlineParameter", kUnlessGoingOffline},
    {L"IDtmParameter", kFromConfigured},
    {L"IFdtCommunicationEvents", kWithCommunication},
    {L"IFdtEvents", kFromRunning},
    {L"IFdtChannel", kFromRunning},
    {L"IFdtChannelActiveXInformation", kFromRunning},
    {L"IFdtChannelSubTopology::OnAddChild", kFromRunning},
    {L"IFdtChannelSubTopology::OnRemoveChild", kFromRunning},
    {L"IFdtChannelSubTopology::ScanRequest", kUnlessGoingOffline},
    {L"IFdtChannelSubTopology::ValidateAddChild", kFromRunning},
    {L"IFdtChannelSubTopology::ValidateRemoveChild", kFromRunning},
    {L"IFdtCommunication::Abort", kWithCommunication},
    {L"IFdtCommunication::ConnectRequest", kWithCommunication},
    {L"IFdtCommunication::DisconnectRequest", kWithCommunication},
    {L"IFdtCommunication::TransactionRequest", kWithCommunication},
    {L"IFdtCommunication::GetSupportedProtocols", kFromConfigured},
    {L"IFdtCommunication::SequenceBegin", kWithCommunication},
    {L"IFdtCommunication::SequenceStart", kWithCommunication},
    {L"IFdtCommunication::SequenceEnd", kWithCommunication},
    {L"IFdtFunctionBlockData", kFromConfigured},
    {L"IDtm2::Environment2", {NewCreated, ExistingCreated}},
    {L"IDtm2::SetSystemGuiLabel", kOnceEnabled},
    {L"IDtmInformation2", kOnceEnabled},
    {L"IDtmHardwareIdentification", kWithCommunication},
    {L"IFdtCommunicationEvents2", kWithCommunication},
    {L"IFdtChannelSubTopology2::SetChildrenAddresses", kFromRunning},
    {L"IFdtChannelScan::ScanRequest", kUnlessGoingOffline},
    {L"IFdtChannelScan::CancelAction", kUnlessGoingOffline},
    {L"IDtmSingleInstanceDataAccess::GetItemList", kFromConfigured},
    {L"IDtmSingleInstanceDataAccess::Read", kFromConfigured},
    {L"IDtmSingleInstanceDataAccess::Write", kFromConfigured},
    {L"IDtmSingleDeviceDataAccess::CancelRequest", kWithCommunication},
    {L"IDtmSingleDeviceDataAccess::ItemListRequest", kFromConfigured},
    {L"IDtmSingleDeviceDataAccess::ReadRequest", kUnlessGoingOffline},
    {L"IDtmSingleDeviceDataAccess::WriteRequest", kUnlessGoingOffline},
};
static_assert(std::size(kIncomingConditions) ==
              static_cast<std::size_t>(DtmOperation::DeviceDataWriteRequest) + 1);

State FindState(DtmState state) {
  const auto row = static_cast<std::size_t>(state);
  return row < std::size(kStates) ? kStates[row] : State{L"?Unknown State?", {}};
}

}  // namespace

void CDTMStateMachine::SetState(DtmState state, bool force, const _bstr_t& information) {
  CAutoLock lock(lock_);
  if (!force && !IsTransitionAllowed(state)) {
    throw CBaseException("CDTMBase::SetState", ErrorCode::InvalidStateTransition,
                         GetStateName(state_) + L" -> " + GetStateName(state));
  }
  if (state_.exchange(state) != state) {
    lock.Unlock();
    tracker_.Notify(state, information);
  }
}

bool CDTMStateMachine::IsTransitionAllowed(DtmState state) const {
  return FindState(state_).successors.Contains(state);
}

bool CDTMStateMachine::IsConditionAllowed(DtmOperation operation) const {
  return FindCondition(kIncomingConditions, operation).allowed.Contains(state_);
}

_bstr_t CDTMStateMachine::GetStateName(DtmState state) { return FindState(state).name; }

_bstr_t CDTMStateMachine::GetConditionName(DtmOperation operation) {
  return FindCondition(kIncomingConditions, operation).name;
}
