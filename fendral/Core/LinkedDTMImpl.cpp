/*
 * Reads a child's tag, type name and address through a short-lived proxy and keeps them, so that
 * the getters need no call to the child.
 */
#include "fendral/Core/LinkedDTMImpl.h"

#include "fendral/Base/CatchLadders.h"
#include "fendral/Core/DTMProxy.h"
#include "fendral/Documents/DTMParameterDocumentImpl.h"
#include "fendral/Xml/XMLUtilities.h"

bool CLinkedDTMImpl::Initialize(const _bstr_t& systemTag,
                                std::unique_ptr<CBusInformation> information,
                                IContainerServices* services) {
  systemTag_ = systemTag;
  information_ = std::move(information);
  services_ = services;
  return ReadChildData();
}

void CLinkedDTMImpl::SetBusAddress(const _bstr_t& address) {
  CDTMProxy child(services_, systemTag_);
  // Works on a copy, so an address that cannot be parsed, or that the child refuses, leaves the
  // entry's own information unchanged.
  const std::unique_ptr<CBusInformation> wanted = information_->Clone();
  wanted->Parse(address);
  child.SetBusInformation(*wanted);
  // Reads back what the child now holds. A failure here is logged and does not undo the address.
  ReadChildData();
}

bool CLinkedDTMImpl::ReadChildData() {
  return RunLogged({}, [&] {
    CDTMProxy child(services_, systemTag_);
    CDTMParameterDocumentImpl parameters;
    child.GetBusInformation(parameters);
    const xml::Document document = parameters.GetDocument();
    tag_ = CXMLUtilities::GetNodeValue(document, L"//DtmDevice/@fdt:tag");
    deviceTypeName_ =
        CXMLUtilities::GetNodeValue(document, L"//fdt:DtmDeviceType/fdt:VersionInformation/@name");
    parameters.WriteTo(*information_);
  });
}
