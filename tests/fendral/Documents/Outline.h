// Compares documents by their structure, whatever blanks, quotes and namespace declarations the DOM
// has written.
#pragma once

#include <string>

#include "fendral/Xml/XMLLoader.h"
#include "tests/support/Testing.h"

// An element with its attributes and children reads "name a=1 b=2(child,child)".
inline std::string Outline(const xml::Node& element) {
  std::string outline = com::Narrow(xml::GetName(element));
  for (const xml::Node& attribute : xml::GetAttributes(element)) {
    outline += ' ' + com::Narrow(xml::GetName(attribute) + L"=" + xml::GetValue(attribute));
  }
  std::string children;
  for (const xml::Node& child : xml::SelectNodes(element, L"*")) {
    children += (children.empty() ? '(' : ',') + Outline(child);
  }
  return children.empty() ? outline : outline + children + ')';
}

inline std::string Outline(const _bstr_t& text) {
  return Outline(xml::Node(xml::GetRoot(LoadXml(text))));
}

// An FDT document of the schema. The content starts with the root's own attributes.
inline _bstr_t FdtDocument(const wchar_t* schema, const _bstr_t& content) {
  return _bstr_t(L"<FDT xmlns='x-schema:") + schema +
         L"Schema.xml' xmlns:fdt='x-schema:FDTDataTypesSchema.xml' "
         L"xmlns:appId='x-schema:FDTApplicationIdSchema.xml' " +
         content + L"</FDT>";
}

// The same for a device type.
inline _bstr_t DeviceTypeXml(const _bstr_t& content) {
  return L"<fdt:DtmDeviceType xmlns:fdt='x-schema:FDTDataTypesSchema.xml' " + content +
         L"</fdt:DtmDeviceType>";
}
