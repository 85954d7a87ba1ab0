#include "fendral/Profibus/MasterSlaveBusInfo.h"

std::unique_ptr<CBusInformation> CMasterSlaveBusInfo::Clone() const {
  return std::make_unique<CMasterSlaveBusInfo>(*this);
}

const CBusInformation::Protocol& CMasterSlaveBusInfo::GetProtocol() {
  static const Protocol protocol = {
      .element = L"MasterSlaveBus",
      .addressAttributes = {L"busAddress", L"busMasterConfigurationPart"},
      .presenceQuery = L"//BusInformation",
      .parse = Location("CMasterSlaveBusInfo::Parse"),
      .getNode = Location("CMasterSlaveBusInfo::GetNode"),
  };
  return protocol;
}
