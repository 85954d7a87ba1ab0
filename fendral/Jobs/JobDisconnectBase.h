// A child's disconnect request. The connection is closing when DoExecute runs, so CountOpen of the
// list tells whether it was the last, however many other disconnects still await their answers.
#pragma once

#include "fendral/Jobs/ConnectionJobBase.h"

class CJobDisconnectBase : public CConnectionJobBase {
 public:
  void Execute() override;
  void SendResponse() override;

 protected:
  using CConnectionJobBase::CConnectionJobBase;

  void InitializeBase(const _bstr_t& invokeId, const _bstr_t& reference);
};
