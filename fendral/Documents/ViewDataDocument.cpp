/*
 * Builds a ViewData document with one ControlData element for each AddControlData call, in call
 * order, and remembers the newest as the current one.
 */
#include "fendral/Documents/ViewDataDocument.h"

#include "fendral/Base/Conversions.h"

// A tag given twice yields two elements, since no earlier one is looked up.
xml::Element CViewDataDocument::AddControlData(const _bstr_t& tag, const _bstr_t& value,
                                               const _bstr_t& unit, bool enabled, bool modified) {
  const xml::Element element = xml::CreateElement(document_, L"ControlData");
  xml::AppendChild(root_, element);
  xml::SetAttribute(element, L"tag", tag);
  xml::SetAttribute(element, L"value", value);
  if (!com::IsEmpty(unit)) {
    xml::SetAttribute(element, L"unit", unit);
  }
  xml::SetAttribute(element, L"enabled", CConversions::to_string(enabled));
  xml::SetAttribute(element, L"modified", CConversions::to_string(modified));
  SetCurrentElement(element);
  return element;
}

void CViewDataDocument::CreateRoot() {
  // An XML document may have only one root element.
  if (!root_) {
    root_ = xml::CreateElement(document_, L"ViewData");
    xml::AppendChild(document_, root_);
  }
}
