/*
 * Parses a text, keeps the nodes one query selects as a list, and steps through them with an index
 * that each new selection sets to zero.
 */
#include "fendral/Xml/XMLNodeQuery.h"

void CXMLNodeQuery::Load(const _bstr_t& text, const _bstr_t& query, Validation validation,
                         const INamespaceManager& namespaces) {
  document_ = GetXmlLoader()->LoadFromString(text, validation, namespaces);
  query_ = query;
  SelectNodes();
}

void CXMLNodeQuery::SelectNodes() {
  nodes_ = xml::SelectNodes(document_, query_);
  next_ = 0;
}

bool CXMLNodeQuery::MoveNext() {
  current_ = next_ < nodes_.size() ? nodes_[next_++] : nullptr;
  return current_ != nullptr;
}
