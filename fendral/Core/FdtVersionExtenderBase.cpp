/*
 * Ties a call into the frame to the name and the set of DTM states kept for it. Both answers come
 * from the same table row, so the name and the rule cannot drift apart. The base class itself lets
 * a call through in any state; an extender that restricts calls takes the set from
 * GetAllowedStates and compares it with the current state.
 */
#include "fendral/Core/FdtVersionExtenderBase.h"

#include "fendral/Core/Condition.h"

namespace {

using enum DtmState;

// A row carries no FrameOperation value, so its position alone links it to one, and a new row must
// go where its enumerator stands. For example, the OnDownloadFinished row holds just Online, so
// the 1.2.1 extender answers false for that call while the DTM is in Configured.
constexpr Condition kOutgoingConditionTable[] = {
    {L"IFdtContainer::GetXMLSchemaPath", kOnceEnabled | ExistingCreated},
    {L"IFdtContainer::LockDataSet", kFromRunning},
    {L"IFdtContainer::SaveRequest", kFromRunning},
    {L"IFdtContainer::UnlockDataSet", kFromRunning},
    {L"IDtmEvents::OnApplicationClosed", kFromRunning},
    {L"IDtmEvents::OnDownloadFinished", {Online}},
    {L"IDtmEvents::OnErrorMessage", kOnceEnabled | ExistingCreated},
    {L"IDtmEvents::OnFunctionChanged", kFromRunning},
    {L"IDtmEvents::OnChannelFunctionChanged", kFromRunning},
    {L"IDtmEvents::OnInvokedFunctionFinished", kFromRunning},
    {L"IDtmEvents::OnNavigation", kFromConfigured},
    {L"IDtmEvents::OnOnlineStateChanged", kWithCommunication},
    {L"IDtmEvents::OnParameterChanged", kFromRunning},
    {L"IDtmEvents::OnPreparedToRelease", {Zombie}},
    {L"IDtmEvents::OnPreparedToReleaseCommunication", kWithCommunication},
    {L"IDtmEvents::OnPrint", kFromRunning},
    {L"IDtmEvents::OnProgress", kFromConfigured},
    {L"IDtmEvents::OnScanResponse", {Online}},
    {L"IDtmEvents::OnUploadFinished", {Online}},
    {L"IDtmAuditTrailEvents", kFromConfigured},
    {L"IFdtActiveX", kFromRunning},
    {L"IFdtActiveX2", kFromRunning},
    {L"IFdtBulkData", kOnceEnabled},
    {L"IFdtDialog", kFromRunning},
    {L"IFdtTopology", kFromConfigured},
    {L"IDtmSingleDeviceDataAccessEvents::OnItemListResponse", kFromConfigured},
    {L"IDtmSingleDeviceDataAccessEvents::OnDeviceItemListChanged", kFromConfigured},
    {L"IDtmSingleDeviceDataAccessEvents::OnReadResponse", kUnlessGoingOffline},
    {L"IDtmSingleDeviceDataAccessEvents::OnWriteResponse", kUnlessGoingOffline},
    {L"IDtmSingleInstanceDataAccessEvents", kFromConfigured},
};
// The table has 30 rows, so the last enumerator must have the value 29. The check compares the
// count, not the order of the rows.
static_assert(std::size(kOutgoingConditionTable) ==
              static_cast<std::size_t>(FrameOperation::InstanceDataAccessEvents) + 1);

}  // namespace

_bstr_t CFdtVersionExtenderBase::GetOutgoingConditionName(FrameOperation operation) {
  return FindCondition(kOutgoingConditionTable, operation).name;
}

DtmStates CFdtVersionExtenderBase::GetAllowedStates(FrameOperation operation) {
  return FindCondition(kOutgoingConditionTable, operation).allowed;
}
