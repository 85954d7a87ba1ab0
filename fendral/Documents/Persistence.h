// An object that gives its state as a text, takes it back from one, and knows whether it changed.
#pragma once

#include "platform/com/Text.h"

class IPersistence {
 public:
  virtual ~IPersistence() = default;

  virtual void LoadFromXML(const _bstr_t& text) = 0;
  virtual _bstr_t WriteToXML() const = 0;
  // Since the last load or reset.
  virtual bool IsModified() const = 0;
  virtual void ResetModified() = 0;
};
