// Reads what a job needs from a child's HART request.
#pragma once

#include <cstdint>

#include "fendral/Xml/XMLUtilities.h"

class CHartXMLExtractor {
 public:
  void LoadXML(const _bstr_t& request);

  // All of these raise NotInitialized before LoadXML. What is required and absent raises
  // MissingAttribute, and a number outside 0 to 255 a COM error.
  bool Contains(const _bstr_t& query) const;
  xml::Node GetNode(const _bstr_t& query, CXMLUtilities::Presence presence) const;
  _bstr_t GetCommunicationReference() const;
  std::uint8_t GetCommandNumber() const;
  std::uint8_t GetShortAddress() const;
  // Empty when the request has none.
  _bstr_t GetByteArray() const;

 private:
  _bstr_t GetRequiredValue(const _bstr_t& query) const;

  xml::Document request_;
};
