// The built-in English text of each error code.
#pragma once

#include "fendral/Base/ErrorCode.h"
#include "platform/com/Text.h"

class CDefaultErrorTexts {
 public:
  virtual ~CDefaultErrorTexts() = default;

  virtual void SetText(ErrorCode code, const _bstr_t& text) = 0;
  // "_not_found_" for a code without a text.
  virtual _bstr_t GetText(ErrorCode code) const = 0;
};

CDefaultErrorTexts* GetDefaultErrorTexts();
