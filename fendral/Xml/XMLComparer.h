// Decides whether two trees hold the same attributes at the same paths. Order, text content and
// namespace declarations do not count; prefixes do.
#pragma once

#include "platform/com/Xml.h"

class CXMLComparer {
 public:
  explicit CXMLComparer(bool namesOnly = false) : namesOnly_(namesOnly) {}

  bool Compare(IXMLDOMNode* first, IXMLDOMNode* second) const;

 private:
  void Collect(IXMLDOMNode* node, const _bstr_t& path, std::vector<_bstr_t>& entries) const;

  const bool namesOnly_;
};
