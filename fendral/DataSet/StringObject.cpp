/*
 * Holds one text and its modified flag, which change together under a single lock. Loading
 * extracts the value first and then replaces the text and clears the flag in one step.
 */
#include "fendral/DataSet/StringObject.h"

#include "fendral/Xml/XMLLoader.h"

namespace {

_bstr_t Unwrap(const _bstr_t& text) {
  _bstr_t value = text;
  // Nearly every text is a bare value, which needs no parser.
  if (com::Contains(text, L"<")) {
    // A text such as "a<b" is no document; the failed parse leaves it as the value, whole.
    com::Attempt([&] {
      if (const xml::Node element = xml::SelectNode(LoadXml(text), L"//StringObject")) {
        value = xml::GetText(element);
      }
    });
  }
  return value;
}

}  // namespace

void CStringObject::LoadFromXML(const _bstr_t& text) {
  // Parsing comes before the lock, so readers do not wait for it.
  const _bstr_t value = Unwrap(text);
  const CAutoLock lock(lock_);
  value_ = value;
  modified_ = false;
}

_bstr_t CStringObject::WriteToXML() const {
  const CAutoLock lock(lock_);
  return value_;
}

bool CStringObject::IsModified() const {
  const CAutoLock lock(lock_);
  return modified_;
}

void CStringObject::ResetModified() {
  const CAutoLock lock(lock_);
  modified_ = false;
}

void CStringObject::SetValue(const _bstr_t& value) {
  const CAutoLock lock(lock_);
  if (!com::Equals(value, value_)) {
    value_ = value;
    modified_ = true;
  }
}
