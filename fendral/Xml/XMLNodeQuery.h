// Loads a text and walks the nodes that one query selects.
#pragma once

#include <vector>

#include "fendral/Xml/XMLLoader.h"

class CXMLNodeQuery {
 public:
  void Load(const _bstr_t& text, const _bstr_t& query, Validation validation,
            const INamespaceManager& namespaces);
  // Starts the walk again.
  void SelectNodes();

  // Answers whether there is a current node now.
  bool MoveNext();
  const xml::Node& GetCurrent() const { return current_; }

 private:
  xml::Document document_;
  _bstr_t query_;
  std::vector<xml::Node> nodes_;
  std::size_t next_ = 0;
  xml::Node current_;
};
