/*
 * Builds request documents, sends them to the channel and finds the answers among the calls that a
 * receiver has recorded. Submit ties these together: it makes a PendingAnswer with a fresh invoke
 * id, sends the request with that id and raises if it is refused. Connection, transaction and
 * disconnection answers are looked for at the child, scan answers at the frame. AwaitConnection
 * has to come before transactions, disconnection and abort, since their documents carry the
 * reference that it stores.
 */
#include "testbed/HartClient.h"

#include <algorithm>
#include <stdexcept>

#include "testbed/Ask.h"
#include "testbed/Lookup.h"
#include "testbed/MessagePump.h"

namespace testbed {
namespace {

// Longer than the slowest exchange with a real controller.
constexpr std::chrono::seconds kAnswerLimit{60};

// Declares the fdt prefix for the fragments that replace %REQUEST%, which use it without declaring
// it.
constexpr wchar_t kRequest[] =
    LR"(<FDT xmlns='x-schema:FDTHARTCommunicationSchema.xml'
     xmlns:fdt='x-schema:FDTDataTypesSchema.xml'>%REQUEST%</FDT>)";

constexpr wchar_t kConnect[] =
    LR"(<ConnectRequest fdt:tag='Testbed'>
  <ShortAddress shortAddress='%ADDRESS%'/>
</ConnectRequest>)";

// A complete document with a schema of its own, so it goes through Rewritten but not through
// Enclose.
constexpr wchar_t kScanAllAddresses[] =
    LR"(<FDT xmlns='x-schema:FDTScanRequestSchema.xml' xmlns:fdt='x-schema:FDTDataTypesSchema.xml'>
  <ScanRequest fdt:busCategory='036D1498-387B-11D4-86E1-00E0987270B9'>
    <ScanMode scanMode='allAddresses'/>
  </ScanRequest>
</FDT>)";

_bstr_t ToDecimal(int number) { return com::ToText(std::to_wstring(number)); }

// The request is given the invoke id.
PendingAnswer Submit(const char* name, const Recorder& receiver, auto&& request) {
  // Made before the request is sent, so that an answer that arrives while the request is still
  // running counts as a new call.
  const PendingAnswer answer(receiver);
  if (!request(answer.GetInvokeId())) {
    throw std::runtime_error(std::string(name) + " was refused");
  }
  return answer;
}

}  // namespace

PendingAnswer::PendingAnswer(const Recorder& receiver)
    : receiver_(&receiver), earlierCalls_(receiver.GetCalls().size()) {
  // One count serves all receivers, so two pending answers never wait for the same id: Request1,
  // then Request2.
  static int count = 0;
  invokeId_ = L"Request" + ToDecimal(++count);
}

_bstr_t PendingAnswer::Await() const {
  if (!PumpUntil([this] { return HasArrived(); }, kAnswerLimit)) {
    throw std::runtime_error("An accepted request was not answered");
  }
  // Find cannot give null here, as HasArrived has just succeeded. The document is the last
  // argument of the answering call.
  return com::ToText(Find()->arguments.back());
}

const Call* PendingAnswer::Find() const {
  // With three earlier calls the search starts at index 3. If the receiver dropped calls, the
  // offset could pass the end, which subspan does not allow. The pointer that is returned leads
  // into the receiver's list, so look it up again after pumping.
  const auto calls = std::span(receiver_->GetCalls()).subspan(earlierCalls_);
  const auto found = std::ranges::find_if(calls, [this](const Call& call) {
    // Some calls are recorded without arguments, and front must not be used on an empty list.
    return !call.arguments.empty() && com::Equals(call.arguments.front(), invokeId_);
  });
  return found == calls.end() ? nullptr : &*found;
}

PendingAnswer HartClient::RequestConnect(int shortAddress) {
  return Submit("IFdtCommunication::ConnectRequest", *child_, [&](const _bstr_t& invokeId) {
    return AskFlag(channel_, &IFdtCommunication::ConnectRequest, child_, invokeId, kHartProtocol,
                   Enclose(com::ReplaceFirst(kConnect, L"%ADDRESS%", ToDecimal(shortAddress))));
  });
}

_bstr_t HartClient::AwaitConnection(const PendingAnswer& answer) {
  const _bstr_t response = answer.Await();
  reference_ = com::ToText(Lookup(response, L"//@communicationReference"));
  return response;
}

_bstr_t HartClient::MakeTransactionRequest(int command, const _bstr_t& data) const {
  // Starts with a space because it follows the reference attribute, and closes the element itself.
  // Command 3 gives commandNumber='3'. The data is put in unescaped, so it must not contain a
  // quote.
  const _bstr_t rest = L" commandNumber='" + ToDecimal(command) +
                       L"'><fdt:CommunicationData byteArray='" + data +
                       L"'/></DataExchangeRequest>";
  return MakeRequest(L"DataExchangeRequest", rest);
}

PendingAnswer HartClient::RequestTransaction(int command, const _bstr_t& data) {
  return Submit("IFdtCommunication::TransactionRequest", *child_, [&](const _bstr_t& invokeId) {
    return AskFlag(channel_, &IFdtCommunication::TransactionRequest, invokeId,
                   MakeTransactionRequest(command, data));
  });
}

PendingAnswer HartClient::RequestDisconnect() {
  return Submit("IFdtCommunication::DisconnectRequest", *child_, [&](const _bstr_t& invokeId) {
    // The default rest closes the element at once. The stored reference stays until the next
    // AwaitConnection.
    return AskFlag(channel_, &IFdtCommunication::DisconnectRequest, invokeId,
                   MakeRequest(L"DisconnectRequest"));
  });
}

// Takes no invoke id, so there is no answer to wait for.
void HartClient::Abort() { Tell(channel_, &IFdtCommunication::Abort, MakeRequest(L"Abort")); }

PendingAnswer HartClient::RequestTopologyScan(const Frame& frame) {
  return Submit("IFdtChannelSubTopology::ScanRequest", frame, [&](const _bstr_t& invokeId) {
    // This scan sends no document, so a rewrite function has no effect on it.
    return AskFlag(channel_, &IFdtChannelSubTopology::ScanRequest, invokeId);
  });
}

PendingAnswer HartClient::RequestChannelScan(const Frame& frame) {
  return Submit("IFdtChannelScan::ScanRequest", frame, [&](const _bstr_t& invokeId) {
    return AskFlag(channel_, &IFdtChannelScan::ScanRequest, invokeId, Rewritten(kScanAllAddresses));
  });
}

_bstr_t HartClient::Enclose(const _bstr_t& request) const {
  // The request is put in first, so the rewrite function sees the whole document.
  return Rewritten(com::ReplaceFirst(kRequest, L"%REQUEST%", request));
}

// The rest follows the element's first attribute, and closes it.
_bstr_t HartClient::MakeRequest(const wchar_t* element, const _bstr_t& rest) const {
  return Enclose(_bstr_t(L"<") + element + L" communicationReference='" + reference_ + L"'" + rest);
}

}  // namespace testbed
