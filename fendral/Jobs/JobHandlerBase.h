// The DTM's communication engine. It turns requests into jobs with the device's factories, runs
// them on the execute thread, lets them answer on the response thread, and keeps the open
// connections.
#pragma once

#include "fendral/Base/Location.h"
#include "fendral/Jobs/Job.h"
#include "fendral/Jobs/JobHandler.h"
#include "fendral/Threading/LogicalThread.h"
#include "fendral/Threading/WorkerQueue.h"
#include "platform/com/Xml.h"

class CJobHandlerBase : public IJobHandlerBase, public IJobEnvironment {
 public:
  // The owner is not called before Start.
  explicit CJobHandlerBase(IDTMStatus* owner);
  // Shut down first, while the owner and the hooks are still whole.
  ~CJobHandlerBase() override;

  // Starts the workers, also after a Shutdown; it waits for one that is under way. Raises
  // std::runtime_error, with no worker left running, when it cannot.
  void Start();

  // Drops queued disconnects and transactions, finishes queued connects and scans, closes all
  // connections and pumps until the workers have ended. Any thread in an apartment may call it, at
  // any time and more than once; a second caller waits for the first.
  //
  // The exception is a caller that serves a call made by a worker or by a Shutdown under way, such
  // as a frame inside OnDisconnectResponse. It would wait for itself, so nothing is done and the
  // answer is false. That caller must not wait for a thread that runs Shutdown either.
  bool Shutdown() noexcept;
  // Whether the calling thread is such a caller.
  bool IsServingOwnCall() const {
    return executing_.IsCurrent() || responding_.IsCurrent() || startingOrStopping_.IsCurrent();
  }

  bool ConnectRequest(IFdtCommunicationEvents* callback, const _bstr_t& invokeId,
                      const _bstr_t& protocolId, const _bstr_t& request,
                      void* channelData) override;
  bool DisconnectRequest(const _bstr_t& invokeId, const _bstr_t& request,
                         void* channelData) override;
  bool TransactionRequest(const _bstr_t& invokeId, const _bstr_t& request,
                          void* channelData) override;
  bool TopologyScanRequest(const _bstr_t& reference, void* channelData) override;
  bool ChannelScanRequest(const _bstr_t& reference, const _bstr_t& request,
                          void* channelData) override;
  bool CancelAction(const _bstr_t& reference, void* channelData) override;
  void Abort(const _bstr_t& request, void* channelData) override;
  void CloseAll(bool sendAbort) override;

  IConnectionList* GetConnectionList() override { return &connections_; }
  IDTMStatus* GetOwner() override { return owner_; }
  _bstr_t GetOwnerName() override { return owner_->GetDeviceTag(); }
  void PostResponse(JobPtr job) override;
  void CloseConnection(const _bstr_t& reference) override;

 protected:
  // The factories run on the thread of the request. They refuse it by throwing or with null.
  virtual JobPtr CreateConnectJob(IFdtCommunicationEvents* callback, const _bstr_t& invokeId,
                                  const _bstr_t& request, const _bstr_t& protocolId,
                                  void* channelData);
  virtual JobPtr CreateDisconnectJob(const _bstr_t& invokeId, const _bstr_t& request,
                                     void* channelData);
  virtual JobPtr CreateTransactionJob(const _bstr_t& invokeId, const _bstr_t& request,
                                      void* channelData);
  virtual JobPtr CreateScanJob(const _bstr_t& reference, const _bstr_t& request, void* channelData);

  // Answers whether a connection was closed.
  virtual bool AbortConnection(const _bstr_t& request, void* channelData);
  virtual void SendOnAbort(const ConnectionPtr& connection);

  // A connection has left the list without a disconnect job: by an abort, a closing operation or
  // Shutdown, on whose thread this runs. With CountOpen at 0 the device takes the DTM offline.
  virtual void OnConnectionClosed(const _bstr_t& /*reference*/) { OnConnectionsChanged(); }
  virtual void OnConnectionsChanged() {}
  // The first step of an abort or a closing operation, with the workers paused.
  virtual void OnBeforeClose() {}
  virtual void OnShutdownComplete() {}

 private:
  template <class Factory>
  bool Request(Factory&& createJob, const Location& handler = "");
  template <class Work>
  void WhilePaused(Work&& work, const Location& handler = "");
  template <class Work>
  bool StartOrStop(Work&& work);

  bool PostRequest(JobPtr job);
  void ExecuteJob(JobPtr& job);
  void SendJobResponse(JobPtr& job);
  void PauseQueues(bool resume);

  static _bstr_t GetCommunicationReference(const xml::Document& request);
  void RemoveJobsOf(const _bstr_t& reference);
  bool Close(const ConnectionPtr& connection, bool sendAbort);
  void DestroyConnection(const ConnectionPtr& connection);
  void DestroyAllConnections(IConnectionList& connections, bool sendAbort);

  IDTMStatus* const owner_;
  CConnectionList connections_;
  // Held by whoever starts or stops the workers. A mutex, because waiting for it must pump.
  const com::UniqueHandle startStopMutex_;
  CLogicalThread startingOrStopping_;
  CLogicalThread executing_;
  CLogicalThread responding_;
  Threading::CWorkerQueue<JobPtr> responseQueue_;
  Threading::CWorkerQueue<JobPtr> executeQueue_;
};
