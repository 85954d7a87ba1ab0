// The fdt:VersionInformation element, by which a DTM and each of its device types name themselves.
#pragma once

#include "fendral/Xml/XMLUtilities.h"

// Fills the element that the query selects. An empty query means the node itself.
inline void WriteVersionInformation(const xml::Node& node, const _bstr_t& query,
                                    const _bstr_t& name, const _bstr_t& vendor,
                                    const _bstr_t& version, const _bstr_t& date) {
  CXMLUtilities::SetAttributeValue(node, query, L"name", name);
  CXMLUtilities::SetAttributeValue(node, query, L"vendor", vendor);
  CXMLUtilities::SetAttributeValue(node, query, L"version", version);
  CXMLUtilities::SetAttributeValue(node, query, L"date", date);
}
