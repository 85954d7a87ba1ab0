#include "fendral/Jobs/CommonJobBase.h"

#include "fendral/Base/Log.h"
#include "fendral/Xml/CommunicationErrorDocument.h"

_bstr_t CCommonJobBase::AnswerFailure(const CBaseException& error) const {
  if (error.GetErrorCode() == ErrorCode::CommunicationError) {
    return error.GetMessage();
  }
  const _bstr_t tag = environment_->GetOwnerName();
  LogException(tag, error);
  return BuildCommunicationError(CommunicationError::UnknownError, tag);
}
