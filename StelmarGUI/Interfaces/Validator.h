// A check of an edited value.
#pragma once

#include "platform/com/Text.h"

class IValidator {
 public:
  virtual ~IValidator() = default;
  virtual bool Validate(const VARIANT& value) = 0;
  // Why the last check failed; empty after one that passed.
  virtual _bstr_t GetErrorMessage() const = 0;
};
