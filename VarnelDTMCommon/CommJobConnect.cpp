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

  constexpr unsigned kPreambleCount = 5;
  constexpr bool kPrimaryMaster = false;
  const _bstr_t response =
      CHartXMLBuilder::BuildConnectResponse(GetEnvironment()->GetOwnerName(), kPreambleCount,
                                            kPrimaryMaster, GetConnection().GetId(), shortAddress_);
  parentVersion.Set(1, 2, 1, 0);
  SetResult(true, response);
}

// Any earlier, the abort of another connection would find none left and take the DTM offline.
void CCommJobConnect::OnConnectionListed() { FollowConnections(*GetEnvironment()); }
