// A parameter of the DTM together with what a user interface has typed for it but not yet applied.
// Only the parameter's value may be read from other threads than the frame's.
#pragma once

#include <optional>

#include "fendral/DataSet/StringObject.h"

class CEditableParameter {
 public:
  explicit CEditableParameter(const wchar_t* itemName) : itemName_(itemName) {}

  const wchar_t* GetItemName() const { return itemName_; }
  IPersistence* GetPersistence() { return &value_; }

  _bstr_t GetValue() const { return value_.WriteToXML(); }
  void SetValue(const _bstr_t& value) { value_.SetValue(value); }

  // Without an edit this follows the value, whoever changes that.
  _bstr_t GetPending() const { return pending_ ? *pending_ : GetValue(); }
  void SetPending(const _bstr_t& value) { pending_ = value; }
  bool IsModified() const { return !com::Equals(GetPending(), GetValue()); }
  void Cancel() { pending_.reset(); }

  // Answers whether the value changed.
  bool Apply() {
    const bool modified = IsModified();
    if (modified) {
      SetValue(*pending_);
    }
    Cancel();
    return modified;
  }

 private:
  const wchar_t* const itemName_;
  CStringObject value_;
  std::optional<_bstr_t> pending_;
};
