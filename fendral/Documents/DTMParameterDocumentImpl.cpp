/*
 * Keeps one FDT parameter document as a DOM tree and reads or writes single values in it by XPath.
 * Initialize stores the owner and loads a template. GetParameters then runs FillTemplate, which
 * rewrites the tag, the states, the device type and the channel references from the owner, and
 * answers the resulting text. The setters and getters work on the same tree, so a value that the
 * fill also covers lasts only until the next GetParameters of a document with an owner.
 */
#include "fendral/Documents/DTMParameterDocumentImpl.h"

#include "fendral/Base/CatchLadders.h"
#include "fendral/Base/Conversions.h"
#include "fendral/Documents/ChannelReferences.h"
#include "fendral/Xml/TemplateLoader.h"
#include "fendral/Xml/XMLUtilities.h"

namespace {

using CXMLUtilities::GetNodeValue;
using CXMLUtilities::SetNodeValue;

constexpr wchar_t kDefaultTemplate[] =
    LR"(<?xml version='1.0' ?>
<FDT xmlns='x-schema:DTMParameterSchema.xml' xmlns:fdt='x-schema:FDTDataTypesSchema.xml'
 fdt:storageState='persistent' fdt:dataSetState='default' >
<fdt:DtmDeviceType>
</fdt:DtmDeviceType>
<DtmDevice fdt:tag=''>
</DtmDevice>
</FDT>
)";

constexpr wchar_t kTagQuery[] = L"//FDT/DtmDevice/@fdt:tag";
constexpr wchar_t kDataSetStateQuery[] = L"//FDT/@fdt:dataSetState";

}  // namespace

void CDTMParameterDocumentImpl::Initialize(IParameterDocumentOwner* owner, const _bstr_t& text) {
  // The owner has to be stored before the load, because Templates looks at owner_ to decide
  // whether the texts are translated.
  owner_ = owner;
  LoadTemplate(com::IsEmpty(text) ? _bstr_t(kDefaultTemplate) : text);
}

void CDTMParameterDocumentImpl::LoadTemplate(const _bstr_t& text) {
  Templates().Load("CDTMParameterDocumentImpl::LoadTemplate", document_, text);
}

void CDTMParameterDocumentImpl::LoadTemplateFromFile(const _bstr_t& path) {
  Templates().LoadFromFile("CDTMParameterDocumentImpl::LoadTemplateFromFile", document_, path);
}

_bstr_t CDTMParameterDocumentImpl::GetXML() const {
  return document_ ? xml::GetXml(document_) : _bstr_t(L"");
}

_bstr_t CDTMParameterDocumentImpl::GetParameters() {
  return RunWithContext("CDTMParameterDocumentImpl::GetParameters", [&] {
    FillTemplate();
    return GetXML();
  });
}

void CDTMParameterDocumentImpl::SetTag(const _bstr_t& tag) {
  SetNodeValue(document_, kTagQuery, tag);
}

_bstr_t CDTMParameterDocumentImpl::GetTag() const { return GetNodeValue(document_, kTagQuery); }

void CDTMParameterDocumentImpl::SetDataSetState(DataSetState state) {
  SetNodeValue(document_, kDataSetStateQuery, DataStateToString(state));
}

DataSetState CDTMParameterDocumentImpl::GetDataSetState() const {
  return StringToDataState(GetNodeValue(document_, kDataSetStateQuery));
}

void CDTMParameterDocumentImpl::SetModifiedInDevice(bool modified) {
  if (const xml::Node root = xml::SelectNode(document_, L"//FDT")) {
    // The built-in template lacks this attribute, so it is set on the root element. A query for
    // the attribute itself would find nothing to write to.
    xml::SetAttributeAsWritten(root, L"fdt:modifiedInDevice", CConversions::to_string(modified));
  }
}

bool CDTMParameterDocumentImpl::GetModifiedInDevice() const {
  return CConversions::to_bool(GetNodeValue(document_, L"//FDT/@fdt:modifiedInDevice"));
}

bool CDTMParameterDocumentImpl::HasExportedVariables() const {
  // Only the presence of the element counts, so an empty ExportedVariables also answers true.
  return xml::SelectNode(document_, L"/FDT/DtmDevice/ExportedVariables");
}

void CDTMParameterDocumentImpl::SetBusInformation(const CBusInformation& information) {
  // Fetched before the old element is removed, so that an exception here leaves the document as it
  // was.
  const xml::Node element = information.GetNode();
  if (const xml::Node old = xml::SelectNode(document_, L"//BusInformation")) {
    CXMLUtilities::RemoveXMLElement(old);
  }
  // The new element belongs behind the channel references if there are any, wherever the old one
  // stood.
  CXMLUtilities::InsertAfterPredecessors(xml::SelectNode(document_, L"//DtmDevice"), element,
                                         {L"fdt:ChannelReferences"});
}

// In a document from a child or from the frame, a value in braces is data, such as a GUID.
CTemplateLoader CDTMParameterDocumentImpl::Templates() const {
  std::optional<Location> translation;
  if (owner_) {
    translation = Location("CDTMParameterDocumentImpl::Translate");
  }
  return {NoNamespaces(), CTemplateLoader::Replacing::ReleaseFirst, translation};
}

void CDTMParameterDocumentImpl::FillTemplate() {
  // This test comes before the one for a missing document. GetParameters without an owner and
  // without a loaded text therefore answers an empty text and does not raise NotInitialized.
  if (!owner_) {
    return;
  }
  const Location method = "CDTMParameterDocumentImpl::FillTemplate";
  LogEntry({}, method);
  RunWithContext(method, [&] {
    if (!document_) {
      throw CBaseException(method, ErrorCode::NotInitialized);
    }
    // The channels go first and come last, because each query would walk through all of them.
    DropChannels();
    FillTag();
    FillStorageState();
    FillDataSetState();
    FillDeviceType();
    // For an older frame the attribute is not touched, so whatever the template holds there stays.
    if (owner_->GetStatus().GetFdtVersion() >= FdtVersionNumber::Fdt121) {
      FillModifiedInDevice();
    }
    FillChannels();
    // The callback comes last and sees the filled document, so nothing in this fill overwrites
    // what it writes.
    owner_->GetCallback().Callback_FillParameterDocument(*this);
  });
}

void CDTMParameterDocumentImpl::DropChannels() {
  if (const xml::Node channels =
          xml::SelectNode(document_, L"/FDT/DtmDevice/fdt:ChannelReferences")) {
    CXMLUtilities::RemoveXMLElement(channels);
    // Wine frees a removed node only together with its document, so it goes to a short-lived one.
    xml::AppendChild(xml::CreateDocument(), channels);
  }
}

void CDTMParameterDocumentImpl::FillTag() {
  RunWithContext("CDTMParameterDocumentImpl::FillTag",
                 [&] { SetTag(owner_->GetCallback().Callback_GetTag()); });
}

void CDTMParameterDocumentImpl::FillStorageState() {
  RunWithContext("CDTMParameterDocumentImpl::FillStorageState", [&] {
    // Unsaved changes make the state transient, otherwise it is persistent.
    SetNodeValue(document_, L"//FDT/@fdt:storageState",
                 owner_->IsDataSetModified() ? L"transient" : L"persistent");
  });
}

void CDTMParameterDocumentImpl::FillDataSetState() {
  SetDataSetState(owner_->GetStatus().GetDataSetState());
}

void CDTMParameterDocumentImpl::FillDeviceType() {
  RunWithContext("CDTMParameterDocumentImpl::FillDeviceType", [&] {
    const xml::Node root = xml::SelectNode(document_, L"//FDT");
    // A query would miss the element of the last fill if the frame wrote it with another prefix.
    for (const xml::Node& child : xml::GetChildren(root)) {
      // The base name has no prefix, so fdt:DtmDeviceType and x:DtmDeviceType both match. Removing
      // the old element keeps repeated fills from piling up device types.
      if (xml::GetBaseName(child) == L"DtmDeviceType") {
        CXMLUtilities::RemoveXMLElement(child);
      }
    }
    // GetNode answers a detached copy, so moving it into this document leaves the owner's own
    // element where it is. It goes in front of DtmDevice, as in the built-in template.
    CXMLUtilities::AppendChild(root, owner_->GetDeviceType().GetNode(), CXMLUtilities::kMove,
                               CXMLUtilities::kAsFirst);
  });
}

void CDTMParameterDocumentImpl::FillChannels() {
  // DropChannels has already removed the earlier references, so the list is built from the
  // dictionary without leftovers.
  RunWithContext("CDTMParameterDocumentImpl::FillChannels",
                 [&] { AddChannelReferences(document_, owner_->GetChannelDictionary()); });
}

void CDTMParameterDocumentImpl::FillModifiedInDevice() {
  SetModifiedInDevice(owner_->GetStatus().IsModifiedInDevice());
}
