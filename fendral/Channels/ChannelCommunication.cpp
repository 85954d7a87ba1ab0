// The requests that go to the job handler, and the rest of what a child DTM asks of its channel.
#include "fendral/Channels/Channel.h"

namespace {

using com::FromBstr;

// The two literals join into one text. The space that opens the second keeps the attributes apart;
// without it the XML would not be well-formed.
constexpr wchar_t kFailSafeData[] =
    LR"(<?xml version='1.0'?><FDT xmlns='x-schema:FDTFailSafeDataSchema.xml')"
    LR"( xmlns:fdt='x-schema:FDTDataTypesSchema.xml'/>)";

// Bypasses Run, so FALSE does not depend on the DTM's state, and the job handler never hears of
// the sequence.
HRESULT RefuseSequence(VARIANT_BOOL* result) {
  return com::Guard([&] { *com::Require(result) = VARIANT_FALSE; });
}

}  // namespace

HRESULT CChannel::Abort(BSTR request) noexcept {
  // The file and line are taken here, so an error that carries this location points into this
  // method.
  const Location method = "CChannel::Abort";
  // The outcome of Run is dropped: the caller gets S_OK even when the state forbids the abort or
  // there is no job handler.
  Run(method, DtmOperation::Abort,
      [&] { GetJobHandler(method)->Abort(FromBstr(request), channelData_); });
  return S_OK;
}

HRESULT CChannel::ConnectRequest(IFdtCommunicationEvents* events, BSTR invokeId, BSTR protocolId,
                                 BSTR request, VARIANT_BOOL* result) noexcept {
  const Location method = "CChannel::ConnectRequest";
  // For a null result AnswerFlag returns E_POINTER before this work runs, so no connection is
  // requested whose answer would be lost.
  return AnswerFlag(method, DtmOperation::ConnectRequest, result, [&] {
    // Fetched before the protocol is looked at, so a channel without a job handler fails with
    // NotInitialized whatever the protocol.
    IJobHandlerBase* handler = GetJobHandler(method);
    const _bstr_t protocol = FromBstr(protocolId);
    // Returns nothing, so it can stop the request only by raising, which AnswerFlag turns into
    // FALSE.
    RequireProtocol(method, protocol);
    return handler->ConnectRequest(events, FromBstr(invokeId), protocol, FromBstr(request),
                                   channelData_);
  });
}

HRESULT CChannel::DisconnectRequest(BSTR invokeId, BSTR request, VARIANT_BOOL* result) noexcept {
  const Location method = "CChannel::DisconnectRequest";
  // FALSE may mean that the handler declined or that the request never reached it; S_OK comes back
  // in both cases.
  return AnswerFlag(method, DtmOperation::DisconnectRequest, result, [&] {
    return GetJobHandler(method)->DisconnectRequest(FromBstr(invokeId), FromBstr(request),
                                                    channelData_);
  });
}

HRESULT CChannel::TransactionRequest(BSTR invokeId, BSTR request, VARIANT_BOOL* result) noexcept {
  const Location method = "CChannel::TransactionRequest";
  return AnswerFlag(method, DtmOperation::TransactionRequest, result, [&] {
    return GetJobHandler(method)->TransactionRequest(FromBstr(invokeId), FromBstr(request),
                                                     channelData_);
  });
}

HRESULT CChannel::GetSupportedProtocols(BSTR* protocols) noexcept {
  return AnswerText("CChannel::GetSupportedProtocols", DtmOperation::GetSupportedProtocols,
                    protocols, [&] { return GetProtocolsText(); });
}

HRESULT CChannel::SequenceBegin(BSTR, VARIANT_BOOL* result) noexcept {
  return RefuseSequence(result);
}

HRESULT CChannel::SequenceStart(BSTR, VARIANT_BOOL* result) noexcept {
  return RefuseSequence(result);
}

HRESULT CChannel::SequenceEnd(BSTR, VARIANT_BOOL* result) noexcept {
  return RefuseSequence(result);
}

HRESULT CChannel::SetFailSafeData(BSTR, VARIANT_BOOL* result) noexcept {
  // Still goes through the state check, although the answer is FALSE either way; a state that
  // forbids the operation is logged as a failure.
  return AnswerFlag("", DtmOperation::FunctionBlockData, result, [] { return false; });
}

HRESULT CChannel::GetFailSafeData(BSTR, BSTR* failSafeData) noexcept {
  // The request is ignored: a state that allows the operation gets this document without content,
  // any other an empty text.
  return AnswerText("", DtmOperation::FunctionBlockData, failSafeData,
                    [] { return _bstr_t(kFailSafeData); });
}

HRESULT CChannel::ScanRequest(BSTR invokeId, VARIANT_BOOL* result) noexcept {
  const Location method = "CChannel::ScanRequest";
  // Shares its name with the overload below, but checks another operation and calls another
  // handler method, without a request document.
  return AnswerFlag(method, DtmOperation::SubTopologyScanRequest, result, [&] {
    return GetJobHandler(method)->TopologyScanRequest(FromBstr(invokeId), channelData_);
  });
}

HRESULT CChannel::ScanRequest(BSTR invokeId, BSTR request, VARIANT_BOOL* result) noexcept {
  const Location method = "CChannel::ScanRequest";
  return AnswerFlag(method, DtmOperation::ChannelScanRequest, result, [&] {
    return GetJobHandler(method)->ChannelScanRequest(FromBstr(invokeId), FromBstr(request),
                                                     channelData_);
  });
}

HRESULT CChannel::CancelAction(BSTR invokeId, VARIANT_BOOL* result) noexcept {
  return AnswerFlag("", DtmOperation::ChannelScanCancelAction, result, [&] {
    // Names the method here because the outer location is empty, so a missing job handler is still
    // reported under this name.
    return GetJobHandler("CChannel::CancelAction")->CancelAction(FromBstr(invokeId), channelData_);
  });
}
