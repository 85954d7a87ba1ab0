#include "VarnelDTMCommon/CommJobTransaction.h"

#include "VarnelDTMCommon/CommJobs.h"
#include "fendral/Base/Conversions.h"
#include "fendral/HART/HartXMLBuilder.h"
#include "fendral/HART/HartXMLExtractor.h"

void CCommJobTransaction::Initialize(const _bstr_t& invokeId, const _bstr_t& request) {
  CHartXMLExtractor extractor;
  extractor.LoadXML(request);
  const _bstr_t reference = extractor.GetCommunicationReference();
  command_ = extractor.GetCommandNumber();
  InitializeBase(invokeId, reference);
  // A child may write the elements with a prefix, and its command must not go out without its data.
  if (extractor.IsDataExchangeRequest()) {
    hexData_ = extractor.GetByteArray();
  }
}

void CCommJobTransaction::DoExecute(IConnection&) {
  const Location method = "CCommJobTransaction::DoExecute";
  // The conversion would wrap "-1" round to FF, and the device would get that.
  if (com::Contains(hexData_, L"-")) {
    throw CBaseException(method, ErrorCode::InvalidArgument, hexData_);
  }
  const auto request =
      BuildHartRequest(command_, CConversions::to_byte_array(hexData_), channel_.longAddress);
  const auto receiver = [this](ByteView frame) { return AnswerWith(frame); };
  if (!request || !link_.Transact(channel_.position, *request, receiver)) {
    throw MakeCommunicationError(method, CommunicationError::UnknownError, *GetEnvironment());
  }
}

bool CCommJobTransaction::AnswerWith(ByteView frame) {
  const auto reply = ParseHartReply(frame);
  if (reply) {
    SetResult(CHartXMLBuilder::BuildDataExchangeResponse(command_, GetCommunicationReference(),
                                                         {reply->firstStatus, reply->deviceStatus},
                                                         CConversions::to_hex_string(reply->data)));
  }
  return reply.has_value();
}
