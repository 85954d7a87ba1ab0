#include "StelmarGUI/Support/XmlUtilities.h"

#include "StelmarGUI/Support/Conversions.h"

xml::Document LoadXmlDocument(const _bstr_t& text) {
  const xml::Document document = xml::CreateDocument();
  if (!document) {
    return nullptr;
  }
  com::Check(document->put_validateOnParse(VARIANT_FALSE));
  com::Check(document->put_resolveExternals(VARIANT_FALSE));
  return !com::IsEmpty(text) && xml::LoadText(document, text) ? document : nullptr;
}

std::optional<_bstr_t> FindXmlAttribute(IXMLDOMNode* node, const _bstr_t& path) {
  const xml::Node found = xml::SelectNode(node, path);
  if (!found) {
    return std::nullopt;
  }
  // The text content of an attribute would lose the blanks around its value.
  return xml::IsElement(found) ? xml::GetText(found) : xml::GetValue(found);
}

_bstr_t GetXmlAttribute(IXMLDOMNode* node, const _bstr_t& path, const _bstr_t& defaultText) {
  return FindXmlAttribute(node, path).value_or(defaultText);
}

std::uint32_t ReadUnsigned(IXMLDOMNode* node, const _bstr_t& path, std::uint32_t absent) {
  const auto text = FindXmlAttribute(node, path);
  return text ? TextToUInt32(*text) : absent;
}

bool SetXmlAttribute(IXMLDOMNode* node, const _bstr_t& path, const _bstr_t& name,
                     const _bstr_t& value) {
  const xml::Node target = com::IsEmpty(path) ? xml::Node(node) : xml::SelectNode(node, path);
  if (!target) {
    return false;
  }
  xml::SetAttribute(target, name, value);
  return true;
}
