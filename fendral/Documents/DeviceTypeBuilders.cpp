// The operations of CDeviceType that change its element.

#include <algorithm>
#include <fstream>
#include <string>

#include "fendral/Base/CatchLadders.h"
#include "fendral/Base/Conversions.h"
#include "fendral/Documents/DeviceType.h"
#include "fendral/Documents/VersionInformation.h"
#include "fendral/Xml/NamespaceManager.h"

namespace {

// The order of a device type's children in the FDT schema.
constexpr const wchar_t* kSchemaOrder[] = {
    L"fdt:VersionInformation", L"fdt:SupportedLanguages", L"fdt:BusCategories",
    L"fdt:DeviceIcon",         L"fdt:DtmDocuments",       L"fdt:DeviceBitmap",
    L"fdt:ClassificationIds",  L"fdt:DataSetFormats",
};

// Where FindOrAddChild looks.
constexpr wchar_t kAmongChildren[] = L"./";
// Version information is sought among the direct children, so one that sits deeper is not taken
// for the device type's own. The other containers are accepted at any depth.
constexpr wchar_t kAtAnyDepth[] = L".//";

// The newest child comes first, so adding A and then B leaves B, A.
void Prepend(const xml::Node& parent, const xml::Node& child) {
  CXMLUtilities::AppendChild(parent, child, CXMLUtilities::kMove, CXMLUtilities::kAsFirst);
}

void SetUnlessEmpty(const xml::Node& element, const wchar_t* attribute, const _bstr_t& value) {
  // An empty value leaves the attribute out, where SetAttribute would write an empty one.
  if (!com::IsEmpty(value)) {
    xml::SetAttribute(element, attribute, value);
  }
}

// The content of a file in the ANSI code page; empty when not all of it can be read.
_bstr_t ReadTextFile(const Location& method, const _bstr_t& path) {
  // Opening at the end lets tellg give the size, and binary mode keeps that size equal to the
  // number of characters read.
  std::ifstream file(com::CStr(path), std::ios::binary | std::ios::ate);
  if (!file) {
    throw CBaseException(method, ErrorCode::MissingFile);
  }
  // A file of 12 bytes gives a buffer of 12, which the read after seekg(0) has to fill completely
  // to count.
  std::string bytes(static_cast<std::size_t>(file.tellg()), '\0');
  return file.seekg(0).read(bytes.data(), bytes.size()) ? com::Widen(bytes) : _bstr_t();
}

}  // namespace

void CDeviceType::SetSubDeviceType(const _bstr_t& subDeviceType) {
  RequireNode("CDeviceType::SetSubDeviceType");
  Write(L"subDeviceType", subDeviceType);
}

void CDeviceType::SetDeviceTypeId(std::uint32_t id) {
  RequireNode("CDeviceType::SetDeviceTypeId");
  Write(L"deviceTypeId", CConversions::to_string(id));
}

void CDeviceType::SetDeviceTypeInformationFromFile(const _bstr_t& path) {
  const Location method = "CDeviceType::SetDeviceTypeInformationFromFile";
  RequireNode(method);
  RunLoggedWithContext(owner_, method, [&] {
    // A missing file throws inside the logged block, so neither attribute is written. An empty or
    // partly read file only skips the text, and the path may still be written.
    if (const _bstr_t information = ReadTextFile(method, path); !com::IsEmpty(information)) {
      Write(L"deviceTypeInformation", information);
    }
    // Without an owner the frame's version is unknown, and the path is left out.
    if (owner_ && owner_->GetFdtVersion() >= FdtVersionNumber::Fdt121) {
      Write(L"deviceTypeInformationPath", path);
    }
  });
}

void CDeviceType::SetDeviceTypeInformationFromString(const _bstr_t& information) {
  WriteOrLog("CDeviceType::SetDeviceTypeInformationFromString", L"deviceTypeInformation",
             information);
}

void CDeviceType::SetDtmDevTypeID(const _bstr_t& id) {
  WriteOrLog("CDeviceType::SetDtmDevTypeID", L"dtmDevTypeID", id);
}

void CDeviceType::SetDtmDevTypeIDVersion(long version) {
  WriteOrLog("CDeviceType::SetDtmDevTypeIDVersion", L"dtmDevTypeIDVersion",
             CConversions::to_string(version));
}

void CDeviceType::SetVersionInfo(const _bstr_t& name, const _bstr_t& vendor, const _bstr_t& version,
                                 const _bstr_t& date) {
  const Location method = "CDeviceType::SetVersionInfo";
  RequireNode(method);
  RunWithContext(method, [&] {
    // An existing element is reused, so a second call updates the version information and adds no
    // second element.
    WriteVersionInformation(FindOrAddChild(method, kAmongChildren, L"fdt:VersionInformation"), {},
                            name, vendor, version, date);
  });
  modified_ = true;
}

void CDeviceType::AddDeviceIcon(DeviceGraphicState state, const _bstr_t& path) {
  RequireNode("CDeviceType::AddDeviceIcon");
  const bool plain = state == DeviceGraphicState::None;
  // There is at most one icon without a state to maintain: adding None with a.ico and then with
  // b.ico leaves one element with b.ico. An icon with a state is inserted as a new element each
  // time, in front of the older ones, so a lookup finds the newest first.
  xml::Node icon =
      plain ? xml::SelectNode(node_, L".//fdt:DeviceIcon[not(@deviceGraphicState)]") : nullptr;
  if (!icon) {
    icon = CreateElement(L"fdt:DeviceIcon");
    InsertInSchemaOrder(icon);
  }
  // A plain icon must stay without the attribute, because GetDeviceIconPath recognises the icon
  // for all states by its absence.
  if (!plain) {
    xml::SetAttribute(icon, L"deviceGraphicState", DeviceGraphicStateToString(state));
  }
  xml::SetAttribute(icon, L"path", path);
  modified_ = true;
}

void CDeviceType::AddDeviceBitmap(DeviceGraphicState state, const _bstr_t& path) {
  RequireNode("CDeviceType::AddDeviceBitmap");
  const xml::Node bitmap = CreateElement(L"fdt:DeviceBitmap");
  // Unlike an icon, a bitmap gets the attribute even for None, and no existing bitmap is reused. A
  // later one for the same state goes in front and is found first.
  xml::SetAttribute(bitmap, L"deviceGraphicState", DeviceGraphicStateToString(state));
  xml::SetAttribute(bitmap, L"path", path);
  InsertInSchemaOrder(bitmap);
  modified_ = true;
}

void CDeviceType::AddDtmDocument(DocumentKind classification, long languageId,
                                 const DtmDocument& document) {
  const Location method = "CDeviceType::AddDtmDocument";
  RequireNode(method);
  const xml::Node element = CreateElement(L"fdt:DtmDocument");
  xml::SetAttribute(element, L"label", document.label);
  xml::SetAttribute(element, L"documentClassification", DocumentKindToString(classification));
  // A document without a language is found for all languages only while no other document names
  // one, as GetDtmDocument decides.
  if (languageId != 0) {
    xml::SetAttribute(element, L"documentLanguageId", CConversions::to_string(languageId));
  }
  Prepend(element, CreateDocumentLink(document));
  // Documents are kept newest first, so among equal matches GetDtmDocument answers the one added
  // last.
  Prepend(FindOrAddChild(method, kAtAnyDepth, L"fdt:DtmDocuments"), element);
  modified_ = true;
}

void CDeviceType::AddBusCategory(const _bstr_t& protocolId, const _bstr_t& name,
                                 CommunicationType communication) {
  const Location method = "CDeviceType::AddBusCategory";
  RequireNode(method);
  const xml::Node categories = FindOrAddChild(method, kAtAnyDepth, L"fdt:BusCategories");
  const xml::Node category = CreateElement(L"fdt:BusCategory");
  xml::SetAttribute(category, L"busCategory", protocolId);
  SetUnlessEmpty(category, L"busCategoryName", name);
  // Both adds two entries. As each is put in front, Supported ends up before Required.
  for (const CommunicationType type : {CommunicationType::Required, CommunicationType::Supported}) {
    if (communication == type || communication == CommunicationType::Both) {
      AddCommunicationType(category, type);
    }
  }
  Prepend(categories, category);
  modified_ = true;
}

void CDeviceType::AddCurrentDataSetFormat(const _bstr_t& dataSetId, const _bstr_t& description) {
  const Location method = "CDeviceType::AddCurrentDataSetFormat";
  RequireNode(method);
  const xml::Node formats = FindOrAddChild(method, kAtAnyDepth, L"fdt:DataSetFormats");
  // The current format is a single element, so a second call overwrites it.
  if (const xml::Node existing = xml::SelectNode(formats, L".//fdt:Current")) {
    xml::SetAttribute(existing, L"dataSetID", dataSetId);
    // Written even when empty, so that the old description does not survive beside the new id. A
    // new element simply leaves an empty description out.
    xml::SetAttribute(existing, L"description", description);
  } else {
    const xml::Node current = CreateElement(L"fdt:Current");
    if (!current) {
      throw CBaseException(method, ErrorCode::OutOfMemory);
    }
    xml::SetAttribute(current, L"dataSetID", dataSetId);
    SetUnlessEmpty(current, L"description", description);
    // In front of the supported formats, which AddSupportedDataSetFormat appends at the end.
    Prepend(formats, current);
  }
  modified_ = true;
}

void CDeviceType::AddSupportedDataSetFormat(const _bstr_t& dataSetId, LevelOfSupport level,
                                            const _bstr_t& description) {
  const Location method = "CDeviceType::AddSupportedDataSetFormat";
  const xml::Node formats = xml::SelectNode(RequireNode(method), L".//fdt:DataSetFormats");
  // The call is logged and dropped, and the modified flag stays as it was.
  if (!formats) {
    Log(LogLevel::Error, owner_, method,
        L"You should call CDeviceType::AddCurrentDataSetFormat first.");
    return;
  }
  const xml::Node supported = CreateElement(L"fdt:Supported");
  xml::SetAttribute(supported, L"dataSetID", dataSetId);
  xml::SetAttribute(supported, L"levelOfSupport", LevelOfSupportToString(level));
  xml::SetAttribute(supported, L"description", description);
  xml::AppendChild(formats, supported);
  modified_ = true;
}

// Uses node_ without a check, so each caller has to call RequireNode first.
void CDeviceType::Write(const wchar_t* attribute, const _bstr_t& value) {
  xml::SetAttribute(node_, attribute, value);
  modified_ = true;
}

void CDeviceType::WriteOrLog(const Location& method, const wchar_t* attribute,
                             const _bstr_t& value) {
  // Stands before the logged block, so a missing element raises NotInitialized to the caller and
  // only a failing write is logged.
  RequireNode(method);
  RunLoggedWithContext(owner_, method, [&] { Write(attribute, value); });
}

// The child comes in front of any others of its own name.
void CDeviceType::InsertInSchemaOrder(const xml::Node& child) {
  // The name includes the prefix, as the entries of kSchemaOrder do.
  const _bstr_t name = xml::GetName(child);
  const auto place =
      std::ranges::find_if(kSchemaOrder, [&](const wchar_t* entry) { return name == entry; });
  // The span holds the names that precede the child's own. For fdt:DeviceIcon these are the
  // version information, the languages and the bus categories, and the icon goes behind them. A
  // name missing from the list yields the whole list, so such a child goes behind all known ones.
  CXMLUtilities::InsertAfterPredecessors(node_, child, std::span(kSchemaOrder, place));
}

xml::Node CDeviceType::FindOrAddChild(const Location& method, const wchar_t* axis,
                                      const wchar_t* name) {
  const _bstr_t query = _bstr_t(axis) + name;
  xml::Node child = xml::SelectNode(node_, query);
  if (!child) {
    InsertInSchemaOrder(CreateElement(name));
    // Searching again both fetches the new element and proves that it was inserted; if it is still
    // not found, the exception below follows.
    child = xml::SelectNode(node_, query);
  }
  if (!child) {
    throw CBaseException(method, ErrorCode::OutOfMemory);
  }
  return child;
}

xml::Node CDeviceType::CreateElement(const wchar_t* name) const {
  // Without this namespace the fdt: queries would not find the new element.
  return xml::CreateElement(document_, name, kFdtDataTypesNamespace);
}

// Null for an unknown kind.
xml::Node CDeviceType::CreateDocumentLink(const DtmDocument& document) const {
  xml::Node link;
  // The element and attribute names must stay in step with ReadDocument, which reads them back. A
  // program keeps its path in the file attribute, just as a file does.
  switch (document.kind) {
    case DtmDocument::Kind::File:
      link = CreateElement(L"fdt:DocumentFile");
      xml::SetAttribute(link, L"file", document.target);
      break;
    case DtmDocument::Kind::Url:
      link = CreateElement(L"fdt:DocumentUrl");
      xml::SetAttribute(link, L"url", document.target);
      break;
    case DtmDocument::Kind::Program:
      link = CreateElement(L"fdt:DocumentExe");
      xml::SetAttribute(link, L"file", document.target);
      xml::SetAttribute(link, L"parameters", document.parameters);
      break;
  }
  return link;
}

void CDeviceType::AddCommunicationType(const xml::Node& busCategory, CommunicationType type) {
  const xml::Node entry = CreateElement(L"fdt:CommunicationTypeEntry");
  // SelectBusCategories searches for this attribute with the same conversion of the type, so the
  // two have to agree.
  xml::SetAttribute(entry, L"communicationType", CommunicationTypeToString(type));
  Prepend(busCategory, entry);
}
