// The one place that knows the bus information of every protocol.

#include "fendral/Documents/BusInformation.h"
#include "fendral/HART/HartProtocol.h"
#include "fendral/HART/SlaveAddressInfo.h"
#include "fendral/Profibus/MasterSlaveBusInfo.h"

std::unique_ptr<CBusInformation> CreateBusInformation(const _bstr_t& protocolId) {
  if (com::EqualsIgnoringCase(protocolId, kProfibusDpv1ProtocolId)) {
    return std::make_unique<CMasterSlaveBusInfo>();
  }
  if (com::EqualsIgnoringCase(protocolId, kHartProtocolId)) {
    return std::make_unique<CSlaveAddressInfo>();
  }
  return nullptr;
}
