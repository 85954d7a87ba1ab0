#include "fendral/HART/HartXMLExtractor.h"

#include "fendral/Base/CatchLadders.h"
#include "fendral/Xml/XMLLoader.h"
#include "platform/com/Scoped.h"

namespace {

struct HartNamespaces : CNamespaceManager {
  HartNamespaces() {
    AddNamespace(L"fdt", kFdtDataTypesNamespace);
    AddNamespace(L"fdthart", L"x-schema:FDTHARTCommunicationSchema.xml");
    AddNamespace(L"dtmInfo", L"x-schema:DTMInformationSchema.xml");
    AddNamespace(L"dt", L"urn:schemas-microsoft-com:datatypes");
    AddNamespace(L"hartident", L"x-schema:FDTHARTIdentSchema.xml");
    AddNamespace(L"ident", L"x-schema:DTMIdentSchema.xml");
    AddNamespace(L"appId", L"x-schema:FDTApplicationIdSchema.xml");
  }
};

// Left to itself the conversion would round "1.5" and take "&H10", and the device would get a
// command that nobody asked for.
std::uint8_t ToByte(const _bstr_t& text) {
  if (com::TextView(text).find_first_not_of(L"0123456789+- ") != com::TextView::npos) {
    throw _com_error(DISP_E_TYPEMISMATCH);
  }
  _variant_t number(com::CStr(text));
  com::Check(VariantChangeType(&number, &number, 0, VT_UI1));
  return V_UI1(&number);
}

}  // namespace

void CHartXMLExtractor::LoadXML(const _bstr_t& request) {
  static com::NeverDestroyed<HartNamespaces> namespaces;
  RunWithContext("CHartXMLExtractor::LoadXML", [&] { request_ = LoadXml(request, *namespaces); });
}

bool CHartXMLExtractor::Contains(const _bstr_t& query) const {
  if (!request_) {
    throw CBaseException("CHartXMLExtractor::Contains", ErrorCode::NotInitialized);
  }
  return xml::SelectNode(request_, query) != nullptr;
}

xml::Node CHartXMLExtractor::GetNode(const _bstr_t& query, CXMLUtilities::Presence presence) const {
  if (!request_) {
    throw CBaseException("CHartXMLExtractor::GetNode", ErrorCode::NotInitialized);
  }
  xml::Node node = xml::SelectNode(request_, query);
  if (!node && presence == CXMLUtilities::kRequired) {
    throw CBaseException("CHartXMLExtractor::GetNode", ErrorCode::MissingAttribute, query);
  }
  return node;
}

_bstr_t CHartXMLExtractor::GetRequiredValue(const _bstr_t& query) const {
  return xml::GetValue(GetNode(query, CXMLUtilities::kRequired));
}

_bstr_t CHartXMLExtractor::GetCommunicationReference() const {
  return GetRequiredValue(L"//@communicationReference");
}

std::uint8_t CHartXMLExtractor::GetCommandNumber() const {
  return ToByte(GetRequiredValue(L"//@commandNumber"));
}

std::uint8_t CHartXMLExtractor::GetShortAddress() const {
  return ToByte(GetRequiredValue(L"//@shortAddress"));
}

_bstr_t CHartXMLExtractor::GetByteArray() const {
  const xml::Node data = GetNode(L"//@byteArray", CXMLUtilities::kOptional);
  return data ? xml::GetValue(data) : L"";
}
