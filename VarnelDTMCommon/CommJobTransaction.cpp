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
  if (extractor.Contains(L"//FDT/DataExchangeRequest")) {
    hexData_ = extractor.GetByteArray();
  }
}

void CCommJobTransaction::DoExecute(IConnection&) {
  const auto request =
      BuildHartRequest(command_, CConversions::to_byte_array(hexData_), channel_.longAddress);
  const auto frame = request ? link_.Transact(channel_.position, *request) : std::nullopt;
  const auto reply = frame ? ParseHartReply(*frame) : std::nullopt;
  if (!reply) {
    throw MakeCommunicationError("CCommJobTransaction::DoExecute", CommunicationError::UnknownError,
                                 *GetEnvironment());
  }
  SetResult(CHartXMLBuilder::BuildDataExchangeResponse(command_, GetCommunicationReference(),
                                                       {reply->firstStatus, reply->deviceStatus},
                                                       CConversions::to_hex_string(reply->data)));
}
