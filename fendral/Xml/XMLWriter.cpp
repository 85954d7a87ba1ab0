/*
 * Grows a DOM tree at one cursor: a begun element is attached to the current one before it becomes
 * current itself, and ending it steps back to the parent.
 */
#include "fendral/Xml/XMLWriter.h"

void CXMLWriter::BeginElement(const _bstr_t& name) { Enter(xml::CreateElement(GetParent(), name)); }

void CXMLWriter::BeginElement(const _bstr_t& name, const _bstr_t& namespaceUri) {
  Enter(xml::CreateElement(GetParent(), name, namespaceUri));
}

void CXMLWriter::SetAttribute(const _bstr_t& name, const _variant_t& value) {
  xml::SetAttribute(current_, name, _bstr_t(value));
}

void CXMLWriter::EndElement() {
  if (current_) {
    // The parent of the top element is the document, which is no element, so the cursor becomes
    // null and GetParent falls back to document_.
    current_ = com::TryQuery<IXMLDOMElement>(xml::GetParent(current_));
  }
}

IXMLDOMNode* CXMLWriter::GetParent() const {
  return current_ ? static_cast<IXMLDOMNode*>(current_) : document_;
}

void CXMLWriter::Enter(xml::Element element) {
  xml::AppendChild(GetParent(), element);
  current_ = std::move(element);
}
