#include "VarnelDTMCommon/CommJobDisconnect.h"

#include "VarnelDTMCommon/CommJobs.h"
#include "fendral/HART/HartXMLBuilder.h"
#include "fendral/HART/HartXMLExtractor.h"

void CCommJobDisconnect::Initialize(const _bstr_t& invokeId, const _bstr_t& request) {
  CHartXMLExtractor extractor;
  extractor.LoadXML(request);
  InitializeBase(invokeId, extractor.GetCommunicationReference());
}

void CCommJobDisconnect::DoExecute(IConnection& connection) {
  const _bstr_t response = CHartXMLBuilder::BuildDisconnectResponse(connection.GetId());
  if (GetEnvironment()->GetConnectionList()->CountOpen() == 0) {
    IDTMStatus& dtm = *GetEnvironment()->GetOwner();
    MoveState(dtm, {DtmState::Online}, DtmState::GoingOffline);
    MoveState(dtm, {DtmState::GoingOffline}, DtmState::CommunicationSet);
  }
  SetResult(response);
}
