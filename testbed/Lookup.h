// Reading the documents that a DTM hands out, without validating them.
#pragma once

#include "platform/com/Xml.h"

namespace testbed {

// Raises E_FAIL for a text that is not XML.
inline xml::Document ParseXml(const _bstr_t& text) {
  const xml::Document document = xml::CreateDocument();
  com::Check(document->put_validateOnParse(VARIANT_FALSE));
  com::Check(document->put_resolveExternals(VARIANT_FALSE));
  com::Check(xml::LoadText(document, text) ? S_OK : E_FAIL);
  return document;
}

// The values of all the attributes that the query selects, separated by commas.
inline std::wstring Lookup(const _bstr_t& text, const _bstr_t& query) {
  std::wstring values;
  const wchar_t* separator = L"";
  for (const xml::Node& attribute : xml::SelectNodes(ParseXml(text), query)) {
    values.append(std::exchange(separator, L",")).append(com::TextView(xml::GetValue(attribute)));
  }
  return values;
}

}  // namespace testbed
