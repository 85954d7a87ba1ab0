// Passes one HART command through the controller, and brings the device's reply back.
#pragma once

#include "VarnelDTMCommon/EthernetDTM.h"
#include "fendral/Jobs/JobTransactionBase.h"

class CCommJobTransaction final : public CJobTransactionBase {
 public:
  CCommJobTransaction(IJobEnvironment* environment, EthernetDTM& link,
                      const ChannelAddress& channel)
      : CJobTransactionBase(environment), link_(link), channel_(channel) {}

  void Initialize(const _bstr_t& invokeId, const _bstr_t& request);

 private:
  void DoExecute(IConnection& connection) override;
  // Answers false for a frame that is no reply.
  bool AnswerWith(ByteView frame);

  EthernetDTM& link_;
  const ChannelAddress& channel_;
  std::uint8_t command_ = 0;
  _bstr_t hexData_;
};
