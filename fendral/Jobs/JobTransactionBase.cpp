#include "fendral/Jobs/JobTransactionBase.h"

#include "fendral/Base/CatchLadders.h"

void CJobTransactionBase::InitializeBase(const _bstr_t& invokeId, const _bstr_t& reference) {
  Accept("CJobTransactionBase::InitializeBase", invokeId, reference);
}

void CJobTransactionBase::Execute() {
  if (const ConnectionPtr connection = FindConnection()) {
    ExecuteOn("CJobTransactionBase::Execute", *connection);
  }
}

void CJobTransactionBase::SendResponse() {
  RunLogged(GetEnvironment()->GetOwner(), [&] {
    const ConnectionPtr connection = FindConnection();
    if (const auto callback = connection ? connection->GetCallback() : nullptr) {
      callback->OnTransactionResponse(GetInvokeId(), GetAnswer());
    }
  });
}
