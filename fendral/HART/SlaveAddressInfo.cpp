/*
 * Supplies the names with which the shared bus information code handles a SlaveAddress element.
 */
#include "fendral/HART/SlaveAddressInfo.h"

std::unique_ptr<CBusInformation> CSlaveAddressInfo::Clone() const {
  return std::make_unique<CSlaveAddressInfo>(*this);
}

const CBusInformation::Protocol& CSlaveAddressInfo::GetProtocol() {
  // Built on first use and shared, because the base constructor needs it before the object is
  // complete.
  static const Protocol protocol = {
      .element = L"SlaveAddress",
      .addressAttributes = {L"slaveAddress"},
      .presenceQuery = L"//BusInformation/SlaveAddress",
      .parse = Location("CSlaveAddressInfo::Parse"),
      .getNode = Location("CSlaveAddressInfo::GetClonedNode"),
  };
  return protocol;
}
