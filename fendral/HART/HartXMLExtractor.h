// Reads what a job needs from a child's HART request.
#pragma once

#include <cstdint>

#include "fendral/Base/Location.h"
#include "fendral/Xml/XMLUtilities.h"

class CHartXMLExtractor {
 public:
  void LoadXML(const _bstr_t& request);

  // All of these raise NotInitialized before LoadXML. What is required and absent raises
  // MissingAttribute, and a number outside 0 to 255 a COM error.
  bool Contains(const _bstr_t& query) const;
  xml::Node GetNode(const _bstr_t& query, CXMLUtilities::Presence presence) const;

  // Every transaction passes through these, so they do without queries.
  // Ask this, not Contains, whether a request is a data exchange: it also takes the prefixed form
  // that the query "//FDT/DataExchangeRequest" misses. It fails as Contains does.
  bool IsDataExchangeRequest() const;
  _bstr_t GetCommunicationReference() const;
  std::uint8_t GetCommandNumber() const;
  std::uint8_t GetShortAddress() const;
  // Empty when the request has none.
  _bstr_t GetByteArray() const;

 private:
  void RequireRequest(const Location& method) const;
  xml::Node Select(const Location& method, const _bstr_t& query) const;
  // The first attribute of this name, wherever it stands.
  std::optional<_bstr_t> FindValue(const _bstr_t& attribute) const;
  _bstr_t GetRequiredValue(const _bstr_t& attribute) const;

  xml::Document request_;
  std::vector<xml::Element> elements_;
};
