#include "fendral/Jobs/JobDisconnectBase.h"

#include "fendral/Base/CatchLadders.h"

void CJobDisconnectBase::InitializeBase(const _bstr_t& invokeId, const _bstr_t& reference) {
  Accept("CJobDisconnectBase::InitializeBase", invokeId, reference);
}

void CJobDisconnectBase::Execute() {
  if (const ConnectionPtr connection = FindConnection()) {
    connection->SetClosing();
    ExecuteOn("CJobDisconnectBase::Execute", *connection);
  }
}

void CJobDisconnectBase::SendResponse() {
  const ConnectionPtr connection =
      GetEnvironment()->GetConnectionList()->RemoveConnection(GetCommunicationReference());
  if (!connection) {
    return;
  }
  RunLogged(GetEnvironment()->GetOwner(), [&] {
    if (const auto callback = connection->GetCallback()) {
      callback->OnDisconnectResponse(GetInvokeId(), GetAnswer());
    }
  });
  connection->ReleaseOptimization();
}
