/*
 * Parses a HART request once and answers questions about it in two ways. Contains and GetNode run
 * queries with registered prefixes, while the other readers scan a list of elements gathered at
 * load time. LoadXML must come first, as both ways check for a loaded request and raise an error
 * without one. Numbers pass through a strict conversion to a byte.
 */
#include "fendral/HART/HartXMLExtractor.h"

#include "fendral/Base/CatchLadders.h"
#include "fendral/Xml/XMLLoader.h"
#include "platform/com/Scoped.h"

namespace {

constexpr wchar_t kHartNamespace[] = L"x-schema:FDTHARTCommunicationSchema.xml";
constexpr char kContains[] = "CHartXMLExtractor::Contains";
constexpr char kGetNode[] = "CHartXMLExtractor::GetNode";

// Queries must use exactly these prefixes, whatever prefixes the request itself declares.
struct HartNamespaces : CNamespaceManager {
  HartNamespaces() {
    AddNamespace(L"fdt", kFdtDataTypesNamespace);
    AddNamespace(L"fdthart", kHartNamespace);
    AddNamespace(L"dtmInfo", L"x-schema:DTMInformationSchema.xml");
    AddNamespace(L"dt", L"urn:schemas-microsoft-com:datatypes");
    AddNamespace(L"hartident", L"x-schema:FDTHARTIdentSchema.xml");
    AddNamespace(L"ident", L"x-schema:DTMIdentSchema.xml");
    AddNamespace(L"appId", L"x-schema:FDTApplicationIdSchema.xml");
  }
};

// Left to itself the conversion would round "1.5" and take "&H10", and the device would get a
// command that nobody asked for. In some locales it would also read "1 2" as 12.
std::uint8_t ToByte(const _bstr_t& text) {
  if (com::TextView(text).find_first_not_of(L"0123456789+- ") != com::TextView::npos) {
    throw _com_error(DISP_E_TYPEMISMATCH);
  }
  _variant_t number(com::CStr(text));
  // Values that pass the character test can still fail here: "256" and "-1" do not fit a byte, and
  // an empty text is no number.
  com::Check(VariantChangeTypeEx(&number, &number, LOCALE_INVARIANT, 0, VT_UI1));
  return V_UI1(&number);
}

}  // namespace

void CHartXMLExtractor::LoadXML(const _bstr_t& request) {
  RunWithContext("CHartXMLExtractor::LoadXML", [&] {
    // Both members are replaced together on success. If parsing throws, the previous request and
    // its elements stay in use.
    request_ = LoadXml(request);
    elements_ = xml::GetElements(request_);
  });
}

bool CHartXMLExtractor::Contains(const _bstr_t& query) const {
  return Select(kContains, query) != nullptr;
}

xml::Node CHartXMLExtractor::GetNode(const _bstr_t& query, CXMLUtilities::Presence presence) const {
  xml::Node node = Select(kGetNode, query);
  // With any other presence value, a missing node comes back as null and the caller has to test
  // for it.
  if (!node && presence == CXMLUtilities::kRequired) {
    throw CBaseException(kGetNode, ErrorCode::MissingAttribute, query);
  }
  return node;
}

bool CHartXMLExtractor::IsDataExchangeRequest() const {
  RequireRequest(kContains);
  return std::ranges::any_of(elements_, [](const xml::Element& element) {
    constexpr wchar_t kName[] = L"DataExchangeRequest";
    // The first test goes by namespace and accepts any prefix. The second compares the names as
    // written, so an unprefixed element directly under an unprefixed FDT counts whatever its
    // namespace.
    return (xml::GetBaseName(element) == kName && xml::GetNamespace(element) == kHartNamespace) ||
           (xml::GetName(element) == kName && xml::GetName(xml::GetParent(element)) == L"FDT");
  });
}

_bstr_t CHartXMLExtractor::GetCommunicationReference() const {
  return GetRequiredValue(L"communicationReference");
}

std::uint8_t CHartXMLExtractor::GetCommandNumber() const {
  return ToByte(GetRequiredValue(L"commandNumber"));
}

std::uint8_t CHartXMLExtractor::GetShortAddress() const {
  return ToByte(GetRequiredValue(L"shortAddress"));
}

// Absence is not an error here, unlike for the reference, the command number and the address.
_bstr_t CHartXMLExtractor::GetByteArray() const { return FindValue(L"byteArray").value_or(L""); }

void CHartXMLExtractor::RequireRequest(const Location& method) const {
  if (!request_) {
    throw CBaseException(method, ErrorCode::NotInitialized);
  }
}

xml::Node CHartXMLExtractor::Select(const Location& method, const _bstr_t& query) const {
  // One table serves all extractors and is left standing at exit, so a late query cannot meet a
  // destroyed one.
  static com::NeverDestroyed<HartNamespaces> namespaces;
  RequireRequest(method);
  namespaces->Apply(request_);
  return xml::SelectNode(request_, query);
}

std::optional<_bstr_t> CHartXMLExtractor::FindValue(const _bstr_t& attribute) const {
  RequireRequest(kGetNode);
  // The search ignores which element carries the attribute, so with several of the same name the
  // earliest in the list counts.
  for (const xml::Element& element : elements_) {
    if (const auto value = xml::FindAttributeValue(element, attribute)) {
      return value;
    }
  }
  return std::nullopt;
}

_bstr_t CHartXMLExtractor::GetRequiredValue(const _bstr_t& attribute) const {
  if (const auto value = FindValue(attribute)) {
    return *value;
  }
  // Names the attribute in query form, such as "//@shortAddress", to match what GetNode reports.
  throw CBaseException(kGetNode, ErrorCode::MissingAttribute, L"//@" + attribute);
}
