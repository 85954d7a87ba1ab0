/*
 * Builds HART response documents by filling text templates instead of a DOM. Each public function
 * chooses a template and lists its values in the order of the percent signs; Build escapes them
 * and wraps the result in the common root. No state is kept between calls.
 */
#include "fendral/HART/HartXMLBuilder.h"

#include <string>

#include "fendral/Base/Conversions.h"
#include "platform/com/Xml.h"

namespace CHartXMLBuilder {
namespace {

using CConversions::to_string;

constexpr wchar_t kDeclaration[] = L"<?xml version=\"1.0\"?>\r\n";
constexpr wchar_t kRootStart[] =
    LR"(<FDT xmlns="x-schema:FDTHARTCommunicationSchema.xml")"
    LR"( xmlns:fdt="x-schema:FDTDataTypesSchema.xml">)";
constexpr wchar_t kRootEnd[] = L"</FDT>\r\n";

// Each percent sign stands for a value.
constexpr wchar_t kConnectResponse[] =
    LR"(<ConnectResponse fdt:tag="%" preambleCount="%" primaryMaster="%")"
    LR"( communicationReference="%"><ShortAddress shortAddress="%"/></ConnectResponse>)";
constexpr wchar_t kDisconnectResponse[] = LR"(<DisconnectResponse communicationReference="%"/>)";
constexpr wchar_t kDataExchangeResponse[] =
    LR"(<DataExchangeResponse commandNumber="%" communicationReference="%">)"
    LR"(<fdt:CommunicationData byteArray="%"/>)"
    LR"(<Status deviceStatus="%"><% value="%"/></Status></DataExchangeResponse>)";

// Every transaction needs a response, and these are too plain to be worth a DOM.
_bstr_t Build(std::wstring text, std::wstring_view body, std::initializer_list<_bstr_t> values) {
  // The values must match the percent signs in number and order. For a="%" b="%" with 1 and 2, the
  // first pass appends a="1 and leaves " b="%" as the body. Only the body is searched, so a
  // percent sign inside a value is never taken for a placeholder.
  text += kRootStart;
  for (const _bstr_t& value : values) {
    const std::size_t place = body.find(L'%');
    text.append(body.substr(0, place)).append(com::TextView(xml::Escape(value)));
    body.remove_prefix(place + 1);
  }
  return com::ToText(text.append(body).append(kRootEnd));
}

}  // namespace

_bstr_t BuildConnectResponse(const _bstr_t& tag, unsigned preambleCount, bool primaryMaster,
                             const _bstr_t& reference, std::uint8_t shortAddress) {
  return Build(kDeclaration, kConnectResponse,
               {tag, to_string(preambleCount), to_string(primaryMaster), reference,
                to_string(shortAddress)});
}

_bstr_t BuildDisconnectResponse(const _bstr_t& reference) {
  return Build(kDeclaration, kDisconnectResponse, {reference});
}

_bstr_t BuildDataExchangeResponse(std::uint8_t commandNumber, const _bstr_t& reference,
                                  HartStatus status, const _bstr_t& data) {
  // Bit 7 decides the element name: 0x02 gives CommandResponse, 0x82 CommunicationStatus.
  const wchar_t* element = status.IsCommandResponse() ? L"CommandResponse" : L"CommunicationStatus";
  // The element name fills a placeholder too, and the data stands before the status because the
  // template does.
  return Build(L"", kDataExchangeResponse,
               {to_string(commandNumber), reference, data, to_string(status.deviceStatus), element,
                to_string(status.responseCode)});
}

}  // namespace CHartXMLBuilder
