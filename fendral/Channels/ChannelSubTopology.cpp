// The child DTMs below a channel.
#include "fendral/Channels/Channel.h"
#include "fendral/Core/DTMProxy.h"
#include "fendral/Core/DtmDeviceList.h"
#include "fendral/Documents/DTMParameterDocumentImpl.h"
#include "fendral/Xml/XMLUtilities.h"

using com::FromBstr;

HRESULT CChannel::ValidateAddChild(BSTR childSystemTag, VARIANT_BOOL* result) noexcept {
  const Location method = "CChannel::ValidateAddChild";
  return AnswerFlag(method, DtmOperation::ValidateAddChild, result, [&] {
    CDTMProxy child(GetOwner()->GetContainerServices(), FromBstr(childSystemTag));
    child.LoadDTM();
    if (!RequiresSupportedProtocol(child)) {
      throw CBaseException(method, ErrorCode::ProtocolNotSupported);
    }
    return GetCallback() && callback_->ValidateChild(id_, child, true);
  });
}

// A protocol that the child merely supports is one that it offers to children of its own.
bool CChannel::RequiresSupportedProtocol(CDTMProxy& child) {
  using CXMLUtilities::GetAttributeValue;
  CDTMParameterDocumentImpl parameters;
  child.GetBusInformation(parameters);
  const xml::Document document = parameters.GetDocument();
  if (!document) {
    return false;
  }
  for (const xml::Node& category :
       xml::SelectNodes(document, L"//fdt:DtmDeviceType/fdt:BusCategories/fdt:BusCategory")) {
    const _bstr_t type =
        GetAttributeValue(category, L"./fdt:CommunicationTypeEntry", L"communicationType");
    if ((com::IsEmpty(type) || type == L"required") &&
        IsProtocolSupported(GetAttributeValue(category, L"", L"busCategory"))) {
      return true;
    }
  }
  return false;
}

HRESULT CChannel::ValidateRemoveChild(BSTR childSystemTag, VARIANT_BOOL* result) noexcept {
  const Location method = "CChannel::ValidateRemoveChild";
  return AnswerFlag(method, DtmOperation::ValidateRemoveChild, result, [&] {
    CDTMProxy child(GetOwner()->GetContainerServices(), FromBstr(childSystemTag));
    return callback_ && callback_->ValidateChild(id_, child, false);
  });
}

HRESULT CChannel::OnAddChild(BSTR childSystemTag) noexcept {
  return ReportChild("CChannel::OnAddChild", DtmOperation::OnAddChild, childSystemTag, true);
}

HRESULT CChannel::OnRemoveChild(BSTR childSystemTag) noexcept {
  return ReportChild("CChannel::OnRemoveChild", DtmOperation::OnRemoveChild, childSystemTag, false);
}

HRESULT CChannel::ReportChild(const Location& method, DtmOperation operation, BSTR childSystemTag,
                              bool added) noexcept {
  Run(method, operation, [&] {
    CDTMProxy child(GetOwner()->GetContainerServices(), FromBstr(childSystemTag));
    if (callback_) {
      callback_->OnChildChanged(id_, child, added);
    }
  });
  return S_OK;
}

HRESULT CChannel::SetChildrenAddresses(BSTR deviceList, BSTR* resultList) noexcept {
  static constexpr char kName[] = "CChannel::SetChildrenAdresses";
  return AnswerText(kName, DtmOperation::SetChildrenAddresses, resultList, [&] {
    if (!callback_) {
      throw CBaseException(kName, ErrorCode::NotInitialized);
    }
    CDtmDeviceList devices;
    devices.SetXML(FromBstr(deviceList));
    callback_->OnSetChildrenAddresses(id_, devices);
    const _bstr_t answer = devices.GetXML();
    GetXmlLoader()->Validate(com::Widen(kName), answer, Validation::On);
    return answer;
  });
}
