/*
 * Flattens each tree into one text per attribute, sorts both lists and compares them. Repeated
 * entries count, so two equal siblings with attributes do not match one.
 */
#include "fendral/Xml/XMLComparer.h"

#include <algorithm>

bool CXMLComparer::Compare(IXMLDOMNode* first, IXMLDOMNode* second) const {
  const auto sortedEntries = [this](IXMLDOMNode* node) {
    std::vector<_bstr_t> entries;
    Collect(node, {}, entries);
    std::ranges::sort(entries, com::TextLess());
    return entries;
  };
  return std::ranges::equal(sortedEntries(first), sortedEntries(second), com::Equals);
}

void CXMLComparer::Collect(IXMLDOMNode* node, const _bstr_t& path,
                           std::vector<_bstr_t>& entries) const {
  const _bstr_t ownPath = path + xml::GetName(node);
  for (const xml::Node& attribute : xml::GetAttributes(node)) {
    const _bstr_t name = xml::GetName(attribute);
    if (!com::Contains(name, L"xmlns")) {
      // An attribute tag with value 7 on the root FDT gives FDT/tag:7, or FDT/tag: when only names
      // count.
      entries.push_back(ownPath + L"/" + name + L":" +
                        (namesOnly_ ? _bstr_t() : xml::GetValue(attribute)));
    }
  }
  for (const xml::Node& child : xml::GetChildren(node)) {
    if (xml::IsElement(child)) {
      Collect(child, path + L"/" + xml::GetName(child), entries);
    }
  }
}
