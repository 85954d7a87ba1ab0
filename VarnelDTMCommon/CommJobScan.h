// Looks for a device at polling address 0 of one channel, whatever addresses the request names.
#pragma once

#include "VarnelDTMCommon/EthernetDTM.h"
#include "fendral/Jobs/JobScanBase.h"

class CCommJobScan final : public CJobScanBase {
 public:
  CCommJobScan(IJobEnvironment* environment, IDTMNotification* target, EthernetDTM& link,
               ChannelPosition position)
      : CJobScanBase(environment, target), link_(link), position_(position) {}

  void Initialize(const _bstr_t& reference, const _bstr_t& request);

 private:
  void DoExecute() override;
  _bstr_t DescribePosition() const;

  EthernetDTM& link_;
  const ChannelPosition position_;
};
