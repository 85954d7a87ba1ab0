// The table of built-in error texts. Only its constructor writes it, so readers take no lock.
#pragma once

#include <map>

#include "fendral/Base/DefaultErrorTexts.h"

class CDefaultErrorTextsImpl final : public CDefaultErrorTexts {
 public:
  CDefaultErrorTextsImpl();

  void SetText(ErrorCode code, const _bstr_t& text) override;
  _bstr_t GetText(ErrorCode code) const override;

 private:
  std::map<ErrorCode, _bstr_t> texts_;
};
