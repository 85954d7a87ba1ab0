/*
 * Reads one fdt:DtmDeviceType element, finding its values by XPath queries relative to that
 * element at the time of each call. LoadFromXML parses a text and hands the result to Attach,
 * which can also bind the object to an element inside a larger document. The readers here, IsEqual
 * aside, pass through RequireNode, so an element must be attached first. Simple attributes are
 * fetched by Read, while lookups that have to choose among several elements run in a logged block.
 * ExtractRequiredProtocols also changes the element.
 */
#include "fendral/Documents/DeviceType.h"

#include <algorithm>

#include "fendral/Base/CatchLadders.h"
#include "fendral/Base/Conversions.h"
#include "fendral/Xml/XMLComparer.h"
#include "fendral/Xml/XMLLoader.h"

namespace {

using CXMLUtilities::GetAttributeValue;

// The head declares the fdt prefix, which the bus category texts placed between head and tail rely
// on.
constexpr wchar_t kProtocolsHead[] =
    LR"(<?xml version='1.0'?><FDT xmlns='x-schema:DTMProtocolsSchema.xml' )"
    LR"(xmlns:fdt='x-schema:FDTDataTypesSchema.xml'><fdt:BusCategories>)";
constexpr wchar_t kProtocolsTail[] = L"</fdt:BusCategories></FDT>";

_bstr_t FormatShortDate(const _bstr_t& text) {
  _variant_t date(text);
  // Throws a _com_error when the text cannot be read as a date.
  date.ChangeType(VT_DATE);
  SYSTEMTIME time = {};
  VariantTimeToSystemTime(V_DATE(&date), &time);
  wchar_t formatted[256] = {};
  // One character of the zeroed buffer is held back, so at most 255 of the 256 are written and the
  // text stays terminated.
  GetDateFormatW(LOCALE_USER_DEFAULT, DATE_SHORTDATE, &time, nullptr, formatted,
                 std::size(formatted) - 1);
  return formatted;
}

_bstr_t GetGraphicState(const xml::Node& graphic) {
  return GetAttributeValue(graphic, {}, L"deviceGraphicState");
}

_bstr_t FindGraphicPath(const std::vector<xml::Node>& graphics, DeviceGraphicState state) {
  for (const xml::Node& graphic : graphics) {
    // The first match in document order wins, which matters because several graphics may carry the
    // same state.
    if (com::Equals(GetGraphicState(graphic), DeviceGraphicStateToString(state))) {
      return GetAttributeValue(graphic, {}, L"path");
    }
  }
  return L"";
}

// The first link found decides, in the order file, URL, program. Without one the answer is false,
// but the label has been overwritten by then.
bool ReadDocument(const xml::Node& element, DtmDocument& document) {
  document.label = GetAttributeValue(element, {}, L"label");
  if (const xml::Node file = xml::SelectNode(element, L"fdt:DocumentFile")) {
    document.kind = DtmDocument::Kind::File;
    document.target = GetAttributeValue(file, {}, L"file");
  } else if (const xml::Node url = xml::SelectNode(element, L"fdt:DocumentUrl")) {
    document.kind = DtmDocument::Kind::Url;
    document.target = GetAttributeValue(url, {}, L"url");
  } else if (const xml::Node program = xml::SelectNode(element, L"fdt:DocumentExe")) {
    document.kind = DtmDocument::Kind::Program;
    document.target = GetAttributeValue(program, {}, L"file");
    document.parameters = GetAttributeValue(program, {}, L"parameters");
  } else {
    return false;
  }
  return true;
}

std::vector<xml::Node> SelectBusCategories(const xml::Node& deviceType, CommunicationType type) {
  // The predicate only asks for some entry of the given type, so a category with both a required
  // and a supported entry is found by either search, and once in each.
  return xml::SelectNodes(deviceType,
                          L".//fdt:BusCategory[fdt:CommunicationTypeEntry/@communicationType='" +
                              CommunicationTypeToString(type) + L"']");
}

_bstr_t BuildProtocolsDocument(const Location& method, const std::vector<xml::Node>& categories) {
  // Callers get an exception here, never a protocols document with an empty list.
  if (categories.empty()) {
    throw CBaseException(method, ErrorCode::NoProtocols);
  }
  _bstr_t text = kProtocolsHead;
  for (const xml::Node& category : categories) {
    text += xml::GetXml(category);
  }
  return text + kProtocolsTail;
}

}  // namespace

CDeviceType::CDeviceType(const _bstr_t& text, IDTMStatus* owner) : owner_(owner) {
  LoadFromXML(text);
  // Attach has cleared the flag during the load, so this must come after it. A device type built
  // from text thus counts as modified until ResetModified.
  modified_ = true;
}

void CDeviceType::LoadFromXML(const _bstr_t& text) {
  const Location method = "CDeviceType::LoadFromXML";
  LogEntry(owner_, method);
  RunWithContext(method, [&] {
    const xml::Document document = LoadXml(text, FdtNamespaces());
    const xml::Node node = xml::SelectNode(document, L"//fdt:DtmDeviceType");
    if (!node) {
      throw CBaseException(method, ErrorCode::InvalidXmlFormat, text);
    }
    // Attach is the last step, so a parse error or a missing element throws while the members
    // still hold the previous element.
    Attach(document, node, owner_);
  });
}

_bstr_t CDeviceType::WriteToXML() const {
  return xml::GetXml(RequireNode("CDeviceType::WriteToXML"));
}

void CDeviceType::Attach(const xml::Document& document, const xml::Node& node, IDTMStatus* owner) {
  // The document is kept beside the node because the builders create their new elements in it.
  document_ = document;
  node_ = node;
  owner_ = owner;
  modified_ = false;
}

xml::Node CDeviceType::GetNode() const { return xml::Clone(RequireNode("CDeviceType::GetNode")); }

bool CDeviceType::IsEqual(const CDeviceType& other) const {
  // RequireNode is not called here, so a missing element on either side is left for the comparer
  // to judge.
  return CXMLComparer().Compare(node_, other.node_);
}

_bstr_t CDeviceType::GetVerInfo_Name() const {
  return Read("CDeviceType::GetVerInfo_Name", L"fdt:VersionInformation/@name",
              CXMLUtilities::kRequired);
}

_bstr_t CDeviceType::GetVerInfo_Vendor() const {
  return Read("CDeviceType::GetVerInfo_Vendor", L"fdt:VersionInformation/@vendor");
}

_bstr_t CDeviceType::GetVerInfo_Version() const {
  return Read("CDeviceType::GetVerInfo_Version", L"fdt:VersionInformation/@version");
}

_bstr_t CDeviceType::GetVerInfo_Date(bool format) const {
  const xml::Node date =
      xml::SelectNode(RequireNode("CDeviceType::GetVerInfo_Date"), L"fdt:VersionInformation/@date");
  // An absent date has to leave here, since FormatShortDate would try to convert an empty text.
  if (!date) {
    return L"";
  }
  return format ? FormatShortDate(xml::GetValue(date)) : xml::GetValue(date);
}

_bstr_t CDeviceType::GetDeviceTypeInformation() const {
  return Read("CDeviceType::GetDeviceTypeInformation", L"@deviceTypeInformation");
}

_bstr_t CDeviceType::GetDeviceTypeInformationPath() const {
  return Read("CDeviceType::GetDeviceTypeInformationPath", L"@deviceTypeInformationPath");
}

_bstr_t CDeviceType::GetSubDeviceType() const {
  return Read("CDeviceType::GetSubDeviceType", L"@subDeviceType");
}

_bstr_t CDeviceType::GetDtmDevTypeID() const {
  return Read("CDeviceType::GetDtmDevTypeID", L"@dtmDevTypeID");
}

std::uint32_t CDeviceType::GetDtmDevTypeIDVersion() const {
  // Read does not insist on the attribute, so when it is absent the conversion receives the empty
  // text.
  return CConversions::to_ulong(
      Read("CDeviceType::GetDtmDevTypeIDVersion", L"@dtmDevTypeIDVersion"));
}

std::uint32_t CDeviceType::GetManufacturerId() const {
  return CConversions::to_ulong(Read("CDeviceType::GetManufacturerId", L"@manufacturerId"));
}

std::uint32_t CDeviceType::GetDeviceTypeId() const {
  return CConversions::to_ulong(Read("CDeviceType::GetDeviceTypeId", L"@deviceTypeId"));
}

_bstr_t CDeviceType::GetDeviceIconPath(DeviceGraphicState state) const {
  const Location method = "CDeviceType::GetDeviceIconPath";
  // Called outside the logged block on purpose of the contract: NotInitialized reaches the caller,
  // while errors inside the block are logged.
  RequireNode(method);
  return RunLoggedWithContext(owner_, method, [&] {
    const std::vector<xml::Node> icons = xml::SelectNodes(node_, L".//fdt:DeviceIcon");
    // A single icon without a state serves every request. Asked for any state, the lookup then
    // uses None and so looks for that icon. With two icons, or with one that names its state, the
    // requested state itself has to match.
    const bool servesEveryState = icons.size() == 1 && com::IsEmpty(GetGraphicState(icons[0]));
    return FindGraphicPath(icons, servesEveryState ? DeviceGraphicState::None : state);
  });
}

_bstr_t CDeviceType::GetDeviceBitmapPath(DeviceGraphicState state) const {
  const Location method = "CDeviceType::GetDeviceBitmapPath";
  RequireNode(method);
  return RunLoggedWithContext(owner_, method, [&] {
    // Bitmaps have no such fallback: a lone bitmap without a state is not offered for other
    // states.
    return FindGraphicPath(xml::SelectNodes(node_, L".//fdt:DeviceBitmap"), state);
  });
}

bool CDeviceType::GetDtmDocument(DocumentKind classification, long languageId,
                                 DtmDocument& document) const {
  const Location method = "CDeviceType::GetDtmDocument";
  RequireNode(method);
  return RunLoggedWithContext(owner_, method, [&] {
    _bstr_t condition = L"@documentClassification='" + DocumentKindToString(classification) + L"'";
    // As long as no document names its language, each serves all languages.
    if (languageId != 0 && xml::SelectNode(node_, L".//fdt:DtmDocument[@documentLanguageId]")) {
      // Once one document names a language, a request for 1033 finds only documents marked 1033,
      // and unmarked ones no longer match. A request for 0 skips this condition and takes the
      // first document of the classification.
      condition += L" and @documentLanguageId='" + CConversions::to_string(languageId) + L"'";
    }
    const xml::Node element = xml::SelectNode(node_, L".//fdt:DtmDocument[" + condition + L"]");
    return element && ReadDocument(element, document);
  });
}

_bstr_t CDeviceType::GetCurrentDataSetFormat() const {
  const Location method = "CDeviceType::GetCurrentDataSetFormat";
  RequireNode(method);
  return RunLoggedWithContext(owner_, method, [&] {
    return GetAttributeValue(node_, L".//fdt:DataSetFormats/fdt:Current", L"dataSetID");
  });
}

bool CDeviceType::HasProtocol(const _bstr_t& protocolId) const {
  const std::vector<xml::Node> ids =
      xml::SelectNodes(RequireNode("CDeviceType::HasProtocol"), L".//fdt:BusCategory/@busCategory");
  // XPath compares texts exactly, so the ids are fetched and compared in code, where case can be
  // ignored.
  return std::ranges::any_of(ids, [&](const xml::Node& id) {
    return com::EqualsIgnoringCase(xml::GetValue(id), protocolId);
  });
}

_bstr_t CDeviceType::ExtractSupportedProtocols() const {
  const Location method = "CDeviceType::ExtractSupportedProtocols";
  return BuildProtocolsDocument(
      method, SelectBusCategories(RequireNode(method), CommunicationType::Supported));
}

_bstr_t CDeviceType::ExtractRequiredProtocols() {
  const Location method = "CDeviceType::ExtractRequiredProtocols";
  // This search must run before the loop below adds entries, or the categories marked there would
  // be listed twice. With A required and B untyped, the first call collects A and then B; on the
  // next call this search finds both.
  std::vector<xml::Node> categories =
      SelectBusCategories(RequireNode(method), CommunicationType::Required);
  for (const xml::Node& category :
       xml::SelectNodes(node_, L".//fdt:BusCategory[not(fdt:CommunicationTypeEntry)]")) {
    AddCommunicationType(category, CommunicationType::Required);
    categories.push_back(category);
  }
  const _bstr_t text = BuildProtocolsDocument(method, categories);
  GetXmlLoader()->Validate(method.Format(), text, Validation::On);
  return text;
}

// The reference is to the member itself, so it follows a later Attach and must not outlive the
// object.
const xml::Node& CDeviceType::RequireNode(const Location& method) const {
  if (!node_) {
    throw CBaseException(method, ErrorCode::NotInitialized);
  }
  return node_;
}

_bstr_t CDeviceType::Read(const Location& method, const wchar_t* query,
                          CXMLUtilities::Presence presence) const {
  return CXMLUtilities::GetNodeValue(RequireNode(method), query, presence);
}
