#include "fendral/Core/DtmDeviceList.h"

#include "fendral/Base/BaseException.h"
#include "fendral/Xml/XMLLoader.h"

void CDtmDeviceList::SetXML(const _bstr_t& text) {
  Clear();
  CNamespaceManager namespaces;
  namespaces.AddNamespace(L"devList", L"x-schema:DTMDeviceListSchema.xml");
  document_ = LoadValidatedXml(text, namespaces);
  for (const xml::Node& device : xml::SelectNodes(
           document_, L"/FDT/DeviceList/Device|/devList:FDT/devList:DeviceList/devList:Device")) {
    AddDtmDevice(std::make_unique<CDtmDevice>(device));
  }
}

_bstr_t CDtmDeviceList::GetXML() const {
  if (!document_) {
    throw CBaseException("CDtmDeviceList::GetXML", ErrorCode::NotInitialized);
  }
  return xml::GetXml(document_);
}

void CDtmDeviceList::Clear() {
  devices_.clear();
  document_.Reset();
}

void CDtmDeviceList::AddDtmDevice(std::unique_ptr<CDtmDevice> device) {
  if (!device) {
    throw CBaseException("CDtmDeviceList::AddDtmDevice", ErrorCode::InvalidArgument);
  }
  devices_.push_back(std::move(device));
}
