/*
 * Plays a field device's DTM with one parameter document as its own state. The constructor fills
 * the document from a template, GetParameters answers it and SetParameters replaces it. Each
 * implemented method passes its name and arguments to Receive, along with a function that makes
 * the result where there is one.
 */
#include "testbed/ChildDtm.h"

#include "platform/com/Xml.h"

namespace testbed {
namespace {

constexpr wchar_t kParameters[] =
    LR"(<?xml version='1.0'?>
<FDT xmlns='x-schema:DTMParameterSchema.xml' xmlns:fdt='x-schema:FDTDataTypesSchema.xml'
     fdt:storageState='persistent' fdt:dataSetState='default'>
  <fdt:DtmDeviceType>
    <fdt:VersionInformation name='Transmitter' vendor='Testbed'/>
    <fdt:SupportedLanguages><fdt:LanguageId languageId='1033'/></fdt:SupportedLanguages>
    <fdt:BusCategories>
      <fdt:BusCategory busCategory='%PROTOCOL%'>
        <fdt:CommunicationTypeEntry communicationType='required'/>
      </fdt:BusCategory>
    </fdt:BusCategories>
  </fdt:DtmDeviceType>
  <DtmDevice fdt:tag='%TAG%'>
    <BusInformation><SlaveAddress slaveAddress='0'/></BusInformation>
  </DtmDevice>
</FDT>)";

}  // namespace

// The tag is escaped because it lands inside an attribute, where a tag such as A&B would break the
// document. The protocol goes in as it is, so it must hold no markup characters.
ChildDtm::ChildDtm(const _bstr_t& tag, const _bstr_t& protocolId)
    : parameters(com::ReplaceFirst(com::ReplaceFirst(kParameters, L"%PROTOCOL%", protocolId),
                                   L"%TAG%", xml::Escape(tag))) {}

HRESULT ChildDtm::GetParameters(BSTR path, BSTR* document) noexcept {
  return Receive(__func__, {path}, document, [&] { return parameters; });
}

HRESULT ChildDtm::SetParameters(BSTR path, BSTR document, VARIANT_BOOL* result) noexcept {
  // The path is passed on but selects nothing: the whole document is replaced, whatever the path
  // says.
  return Receive(__func__, {path, document}, result, [&] {
    parameters = com::FromBstr(document);
    return true;
  });
}

HRESULT ChildDtm::OnAbort(BSTR reference) noexcept { return Receive(__func__, {reference}); }

HRESULT ChildDtm::OnConnectResponse(BSTR invokeId, BSTR response) noexcept {
  return Receive(__func__, {invokeId, response});
}

// The response is the third argument here but the second in OnConnectResponse, which matters to
// code that picks arguments by position.
HRESULT ChildDtm::OnConnectResponse2(BSTR invokeId, BSTR parentVersion, BSTR response) noexcept {
  return Receive(__func__, {invokeId, parentVersion, response});
}

HRESULT ChildDtm::OnDisconnectResponse(BSTR invokeId, BSTR response) noexcept {
  return Receive(__func__, {invokeId, response});
}

HRESULT ChildDtm::OnTransactionResponse(BSTR invokeId, BSTR response) noexcept {
  return Receive(__func__, {invokeId, response});
}

}  // namespace testbed
