// The base of all jobs. Make them with std::make_shared: a job queues itself for its answer.
#pragma once

#include <memory>

#include "fendral/Base/BaseException.h"
#include "fendral/Jobs/Job.h"

class CCommonJobBase : public IJob, public std::enable_shared_from_this<CCommonJobBase> {
 public:
  IJobEnvironment* GetEnvironment() const { return environment_; }

  bool IsAffectedBy(const _bstr_t&) const override { return false; }

 protected:
  // The environment outlives the job.
  explicit CCommonJobBase(IJobEnvironment* environment) : environment_(environment) {}

  // From here on the job belongs to the response thread.
  void PostResponse() { environment_->PostResponse(shared_from_this()); }

  // What the child is told of a failed DoExecute. A CommunicationError carries that document as its
  // message; any other error is logged and becomes an "unknownError".
  _bstr_t AnswerFailure(const CBaseException& error) const;

 private:
  IJobEnvironment* const environment_;
};
