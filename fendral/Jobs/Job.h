// A request on its way through the job handler, and what it sees of that handler.
#pragma once

#include <memory>

#include "fendral/Interfaces/DTMStatus.h"
#include "fendral/Jobs/ConnectionList.h"

class IJob {
 public:
  virtual ~IJob() = default;

  // Talks to the device, on the execute thread.
  virtual void Execute() = 0;
  // Delivers the answer, on the response thread.
  virtual void SendResponse() = 0;
  // Whether the job goes when this connection closes. An empty reference means any connection.
  virtual bool IsAffectedBy(const _bstr_t& reference) const = 0;
};

using JobPtr = std::shared_ptr<IJob>;

class IJobEnvironment {
 public:
  virtual ~IJobEnvironment() = default;

  virtual IConnectionList* GetConnectionList() = 0;
  virtual IDTMStatus* GetOwner() = 0;
  // The DTM's tag.
  virtual _bstr_t GetOwnerName() = 0;
  virtual void PostResponse(JobPtr job) = 0;
  // Drops the connection's queued jobs and tells the child that it was aborted.
  virtual void CloseConnection(const _bstr_t& reference) = 0;
};
