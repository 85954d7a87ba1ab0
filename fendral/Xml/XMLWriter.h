// A cursor that builds a document element by element.
#pragma once

#include "platform/com/Xml.h"

class CXMLWriter {
 public:
  // Starts a new document.
  CXMLWriter() : document_(xml::CreateDocument()) {}
  CXMLWriter(xml::Document document, xml::Element start)
      : document_(std::move(document)), current_(std::move(start)) {}

  // Appends an element to the current one, or else to the document, and makes it current.
  void BeginElement(const _bstr_t& name);
  void BeginElement(const _bstr_t& name, const _bstr_t& namespaceUri);
  // The value is written as text.
  void SetAttribute(const _bstr_t& name, const _variant_t& value);
  void EndElement();

  _bstr_t GetXml() const { return xml::GetXml(document_); }

 private:
  IXMLDOMNode* GetParent() const;
  void Enter(xml::Element element);

  xml::Document document_;
  xml::Element current_;
};
