// Connects a child DTM to the device behind a channel, learns that device's long address, and takes
// the DTM online.
#pragma once

#include "VarnelDTMCommon/EthernetDTM.h"
#include "VarnelDTMCommon/HartFrames.h"
#include "fendral/Jobs/JobConnectBase.h"

class CCommJobConnect final : public CJobConnectBase {
 public:
  CCommJobConnect(IJobEnvironment* environment, EthernetDTM& link, ChannelAddress& channel)
      : CJobConnectBase(environment), link_(link), channel_(channel) {}

  void Initialize(const _bstr_t& invokeId, IFdtCommunicationEvents* callback,
                  const _bstr_t& request);

 private:
  void DoExecute(FdtVersion& parentVersion) override;
  void OnConnectionListed() override;
  void StoreLongAddress(const HartIdentification& device) {
    channel_.longAddress = device.longAddress;
  }

  EthernetDTM& link_;
  ChannelAddress& channel_;
  // Only echoed: the device is always looked for at polling address 0.
  std::uint8_t shortAddress_ = 0;
};
