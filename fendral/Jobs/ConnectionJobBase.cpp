#include "fendral/Jobs/ConnectionJobBase.h"

#include "fendral/Base/CatchLadders.h"

void CConnectionJobBase::Accept(const Location& method, const _bstr_t& invokeId,
                                const _bstr_t& reference) {
  if (com::IsEmpty(invokeId) || com::IsEmpty(reference)) {
    throw CBaseException(method, ErrorCode::InvalidArgument);
  }
  invokeId_ = invokeId;
  reference_ = reference;
  if (!GetEnvironment()->GetConnectionList()->Contains(reference)) {
    throw CBaseException(method, ErrorCode::InvalidCommunicationReference);
  }
}

bool CConnectionJobBase::IsAffectedBy(const _bstr_t& reference) const {
  return com::IsEmpty(reference) || com::Equals(reference, reference_);
}

ConnectionPtr CConnectionJobBase::FindConnection() const {
  return GetEnvironment()->GetConnectionList()->FindConnection(reference_);
}

void CConnectionJobBase::ExecuteOn(const Location& method, IConnection& connection) {
  const CBaseException error = RunCatching(method, [&] { DoExecute(connection); });
  if (error.IsSet()) {
    SetResult(AnswerFailure(error));
  }
}

void CConnectionJobBase::SetResult(const _bstr_t& answer) {
  answer_ = answer;
  PostResponse();
}
