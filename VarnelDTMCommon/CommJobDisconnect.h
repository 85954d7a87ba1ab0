// Ends a child DTM's connection, and takes the DTM offline with the last one. The controller is not
// involved.
#pragma once

#include "fendral/Jobs/JobDisconnectBase.h"

class CCommJobDisconnect final : public CJobDisconnectBase {
 public:
  explicit CCommJobDisconnect(IJobEnvironment* environment) : CJobDisconnectBase(environment) {}

  void Initialize(const _bstr_t& invokeId, const _bstr_t& request);

 private:
  void DoExecute(IConnection& connection) override;
};
