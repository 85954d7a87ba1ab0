#include "StelmarGUI/Controls/ValidatedControl.h"

#include "StelmarGUI/Controls/ValidatorFactory.h"

void CValidatedControl::ReadValidator(IXMLDOMNode* node) {
  SetValidator(GetValidatorFactory().CreateValidator(node, GetTexts()));
}

bool CValidatedControl::IsValid() { return !validator_ || validator_->Validate(GetValue()); }

_bstr_t CValidatedControl::GetValidationMessage() const {
  return validator_ ? validator_->GetErrorMessage() : L"";
}

std::optional<_bstr_t> CValidatedControl::FindError() {
  return IsValid() ? CLabelledControl::FindError() : GetValidationMessage();
}
