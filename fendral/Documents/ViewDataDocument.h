// The document in which a user interface gets the current values of the DTM's parameters.
#pragma once

#include "platform/com/Xml.h"

class CViewDataDocument {
 public:
  CViewDataDocument() { CreateRoot(); }
  CViewDataDocument(const CViewDataDocument&) = delete;
  CViewDataDocument& operator=(const CViewDataDocument&) = delete;

  // Does nothing once there is a root.
  void CreateRoot();
  // Answers the new element. An empty unit is left out.
  xml::Element AddControlData(const _bstr_t& tag, const _bstr_t& value, const _bstr_t& unit,
                              bool enabled, bool modified);
  void SetCurrentElement(const xml::Element& element) { current_ = element; }

  _bstr_t GetXML() const { return xml::GetXml(document_); }

 private:
  const xml::Document document_ = xml::CreateDocument();
  xml::Element current_;
  xml::Element root_;
};
