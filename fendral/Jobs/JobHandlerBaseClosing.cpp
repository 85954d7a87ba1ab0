// The ways in which a connection ends other than by its child's disconnect.
#include "fendral/Base/CatchLadders.h"
#include "fendral/Jobs/JobDestroyConnection.h"
#include "fendral/Jobs/JobHandlerBase.h"
#include "fendral/Xml/XMLLoader.h"
#include "fendral/Xml/XMLUtilities.h"

namespace {

class PredicateConnectionClosed final : public Threading::CPredicateBase<JobPtr> {
 public:
  explicit PredicateConnectionClosed(const _bstr_t& reference) : reference_(reference) {}

  bool Evaluate(const JobPtr& job) const override {
    return RunLogged({}, [&] { return job->IsAffectedBy(reference_); });
  }

 private:
  const _bstr_t reference_;
};

}  // namespace

// A job that is under way goes on, and then finds its connection gone.
template <class Work>
void CJobHandlerBase::WhilePaused(Work&& work, const Location& handler) {
  PauseQueues(false);
  RunLogged(owner_, work, handler);
  PauseQueues(true);
}

void CJobHandlerBase::PauseQueues(bool resume) {
  for (auto* queue : {&executeQueue_, &responseQueue_}) {
    resume ? queue->Resume() : queue->Pause(false);
  }
}

void CJobHandlerBase::Abort(const _bstr_t& request, void* channelData) {
  WhilePaused([&] {
    OnBeforeClose();
    AbortConnection(request, channelData);
  });
}

bool CJobHandlerBase::AbortConnection(const _bstr_t& request, void*) {
  return RunLogged(owner_, [&] {
    const _bstr_t reference = GetCommunicationReference(LoadXml(request));
    return !com::IsEmpty(reference) && Close(connections_.RemoveConnection(reference), false);
  });
}

_bstr_t CJobHandlerBase::GetCommunicationReference(const xml::Document& request) {
  const _bstr_t reference = CXMLUtilities::GetNodeValue(request, L"//@communicationReference");
  return com::IsEmpty(reference)
             ? CXMLUtilities::GetNodeValue(request, L"//@fftypes:communicationReference")
             : reference;
}

void CJobHandlerBase::CloseConnection(const _bstr_t& reference) {
  WhilePaused([&] {
    OnBeforeClose();
    RemoveJobsOf(reference);
    Close(connections_.RemoveConnection(reference), true);
  });
}

void CJobHandlerBase::CloseAll(bool sendAbort) {
  WhilePaused([&] {
    CConnectionList closed;
    connections_.MoveAllTo(closed);
    OnBeforeClose();
    RemoveJobsOf({});
    DestroyAllConnections(closed, sendAbort);
  });
}

void CJobHandlerBase::DestroyAllConnections(IConnectionList& connections, bool sendAbort) {
  while (const ConnectionPtr connection = connections.RemoveConnection({})) {
    RunLogged(owner_, [&] { Close(connection, sendAbort); });
  }
}

// Ends a connection that has left the list, and answers whether there was one. The device hears of
// it last: it may tell the frame, and the frame may stop the workers.
bool CJobHandlerBase::Close(const ConnectionPtr& connection, bool sendAbort) {
  if (!connection) {
    return false;
  }
  if (sendAbort) {
    SendOnAbort(connection);
  }
  DestroyConnection(connection);
  OnConnectionClosed(connection->GetId());
  return true;
}

void CJobHandlerBase::SendOnAbort(const ConnectionPtr& connection) {
  if (const auto callback = connection ? connection->GetCallback() : nullptr) {
    const HRESULT result = callback->OnAbort(connection->GetId());
    if (FAILED(result)) {
      LogException(owner_, CBaseException("CJobHandlerBase::SendOnAbort", _com_error(result)));
    }
  }
}

void CJobHandlerBase::DestroyConnection(const ConnectionPtr& connection) {
  RemoveJobsOf(connection->GetId());
  auto job = std::make_shared<CJobDestroyConnection>(this);
  job->Add(connection);
  PostResponse(std::move(job));
}

void CJobHandlerBase::RemoveJobsOf(const _bstr_t& reference) {
  const PredicateConnectionClosed affected(reference);
  executeQueue_.RemoveIf(affected);
  responseQueue_.RemoveIf(affected);
}
