#include "VarnelDTMCommon/CommJobConnect.h"

#include "VarnelDTMCommon/CommJobs.h"
#include "fendral/HART/HartXMLBuilder.h"
#include "fendral/HART/HartXMLExtractor.h"

void CCommJobConnect::Initialize(const _bstr_t& invokeId, IFdtCommunicationEvents* callback,
                                 const _bstr_t& request) {
  InitializeBase(invokeId, callback);
  CHartXMLExtractor extractor;
  extractor.LoadXML(request);
  shortAddress_ = extractor.GetShortAddress();
}

void CCommJobConnect::DoExecute(FdtVersion& parentVersion) {
  const auto device = IdentifyDevice(link_, channel_.position);
  if (!device) {
    throw MakeCommunicationError("CCommJobConnect::DoExecute", CommunicationError::NoConnection,
                                 *GetEnvironment());
  }
  StoreLongAddress(*device);

  IDTMStatus& dtm = *GetEnvironment()->GetOwner();
  constexpr unsigned kPreambleCount = 5;
  constexpr bool kPrimaryMaster = false;
  const _bstr_t response = CHartXMLBuilder::BuildConnectResponse(
      dtm.GetDeviceTag(), kPreambleCount, kPrimaryMaster, GetConnection().GetId(), shortAddress_);

  MoveState(dtm, {DtmState::CommunicationSet}, DtmState::GoingOnline);
  MoveState(dtm, {DtmState::GoingOnline}, DtmState::Online);
  parentVersion.Set(1, 2, 1, 0);
  SetResult(true, response);
}
