// A child's data exchange with its device.
#pragma once

#include "fendral/Jobs/ConnectionJobBase.h"

class CJobTransactionBase : public CConnectionJobBase {
 public:
  void Execute() override;
  void SendResponse() override;

 protected:
  using CConnectionJobBase::CConnectionJobBase;

  void InitializeBase(const _bstr_t& invokeId, const _bstr_t& reference);
};
