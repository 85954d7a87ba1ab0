// Starting and stopping the workers, and the way of a request through them.
#include "fendral/Jobs/JobHandlerBase.h"

#include <stdexcept>

#include "fendral/Base/CatchLadders.h"
#include "fendral/Jobs/JobScanBase.h"

CJobHandlerBase::CJobHandlerBase(IDTMStatus* owner)
    : owner_(owner), startStopMutex_(com::Require(CreateMutexW(nullptr, FALSE, nullptr))) {}

CJobHandlerBase::~CJobHandlerBase() { Shutdown(); }

// Lets one thread at a time start or stop. Answers false, without running the work, to a caller
// that would have to wait for itself.
template <class Work>
bool CJobHandlerBase::StartOrStop(Work&& work) {
  if (IsServingOwnCall()) {
    return false;
  }
  WaitWithMessageLoop(startStopMutex_.get());
  const com::ScopeExit release([&] { ReleaseMutex(startStopMutex_.get()); });
  // The mutex lets its holder in again, from a message that it pumps.
  if (startingOrStopping_.IsEntered()) {
    return false;
  }
  const auto busy = startingOrStopping_.Enter();
  work();
  return true;
}

void CJobHandlerBase::Start() {
  const bool started = StartOrStop([&] {
    // No request is accepted until it can be answered too.
    responseQueue_.Start([this](JobPtr& job) { SendJobResponse(job); });
    com::ScopeExit undo([&] { responseQueue_.Stop(true); });
    executeQueue_.Start([this](JobPtr& job) { ExecuteJob(job); });
    undo.Dismiss();
  });
  if (!started) {
    throw std::runtime_error("CJobHandlerBase: Started from within one of its own calls!");
  }
}

bool CJobHandlerBase::Shutdown() noexcept {
  return RunLogged(owner_, [&] {
    return StartOrStop([&] {
      executeQueue_.SetRunning(false);
      RunLogged(owner_, [&] { RemoveJobsOf({}); });
      executeQueue_.Stop(true);
      RunLogged(owner_, [&] { DestroyAllConnections(connections_, false); });
      responseQueue_.Stop(true);
      RunLogged(owner_, [&] { OnShutdownComplete(); });
    });
  });
}

template <class Factory>
bool CJobHandlerBase::Request(Factory&& createJob, const Location& handler) {
  const auto post = [&] { return PostRequest(createJob()); };
  return RunLogged(owner_, post, handler);
}

bool CJobHandlerBase::ConnectRequest(IFdtCommunicationEvents* callback, const _bstr_t& invokeId,
                                     const _bstr_t& protocolId, const _bstr_t& request,
                                     void* channelData) {
  return callback && Request([&] {
           return CreateConnectJob(callback, invokeId, request, protocolId, channelData);
         });
}

bool CJobHandlerBase::DisconnectRequest(const _bstr_t& invokeId, const _bstr_t& request,
                                        void* channelData) {
  return Request([&] { return CreateDisconnectJob(invokeId, request, channelData); });
}

bool CJobHandlerBase::TransactionRequest(const _bstr_t& invokeId, const _bstr_t& request,
                                         void* channelData) {
  return Request([&] { return CreateTransactionJob(invokeId, request, channelData); });
}

bool CJobHandlerBase::TopologyScanRequest(const _bstr_t& reference, void* channelData) {
  return Request([&] { return CreateScanJob(reference, L"", channelData); });
}

bool CJobHandlerBase::ChannelScanRequest(const _bstr_t& reference, const _bstr_t& request,
                                         void* channelData) {
  return Request([&] { return CreateScanJob(reference, request, channelData); });
}

bool CJobHandlerBase::CancelAction(const _bstr_t& reference, void*) {
  return RunLogged(owner_, [&] { return CJobScanBase::CancelRunningScan(reference); });
}

JobPtr CJobHandlerBase::CreateConnectJob(IFdtCommunicationEvents*, const _bstr_t&, const _bstr_t&,
                                         const _bstr_t&, void*) {
  return nullptr;
}

JobPtr CJobHandlerBase::CreateDisconnectJob(const _bstr_t&, const _bstr_t&, void*) {
  return nullptr;
}

JobPtr CJobHandlerBase::CreateTransactionJob(const _bstr_t&, const _bstr_t&, void*) {
  return nullptr;
}

JobPtr CJobHandlerBase::CreateScanJob(const _bstr_t&, const _bstr_t&, void*) { return nullptr; }

bool CJobHandlerBase::PostRequest(JobPtr job) {
  return job && executeQueue_.Enqueue(std::move(job));
}

void CJobHandlerBase::PostResponse(JobPtr job) {
  if (job) {
    (void)responseQueue_.Enqueue(std::move(job));
  }
}

// Both steps release the job while the worker still counts as busy: that may release a child.
void CJobHandlerBase::ExecuteJob(JobPtr& job) {
  const auto busy = executing_.Enter();
  RunLogged(owner_, [&] { job->Execute(); });
  job.reset();
}

void CJobHandlerBase::SendJobResponse(JobPtr& job) {
  const auto busy = responding_.Enter();
  RunLogged(owner_, [&] { job->SendResponse(); });
  job.reset();
}
