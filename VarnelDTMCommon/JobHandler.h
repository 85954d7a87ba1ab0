// Makes the controller's jobs. The data of every channel is its ChannelAddress.
#pragma once

#include "VarnelDTMCommon/EthernetDTM.h"
#include "fendral/Interfaces/DTMNotification.h"
#include "fendral/Jobs/JobHandlerBase.h"

// The framework calls the private overrides through CJobHandlerBase, and each of them makes one
// kind of job. The handler does not own what it points to, so the scan target and the link must
// outlive it. In VarnelDTMBase both are the DTM itself, which holds the handler as a member.
class CJobHandler final : public CJobHandlerBase {
 public:
  CJobHandler(IDTMStatus* owner, IDTMNotification* scanTarget, EthernetDTM& link)
      : CJobHandlerBase(owner), scanTarget_(scanTarget), link_(link) {}

 private:
  JobPtr CreateConnectJob(IFdtCommunicationEvents* callback, const _bstr_t& invokeId,
                          const _bstr_t& request, const _bstr_t& protocolId,
                          void* channelData) override;
  JobPtr CreateDisconnectJob(const _bstr_t& invokeId, const _bstr_t& request,
                             void* channelData) override;
  JobPtr CreateTransactionJob(const _bstr_t& invokeId, const _bstr_t& request,
                              void* channelData) override;
  JobPtr CreateScanJob(const _bstr_t& reference, const _bstr_t& request,
                       void* channelData) override;
  void OnConnectionClosed(const _bstr_t& reference) override;

  IDTMNotification* const scanTarget_;
  // The same link goes to connect, transaction and scan jobs, so their exchanges take turns under
  // its lock.
  EthernetDTM& link_;
};
