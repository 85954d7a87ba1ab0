// A labelled control whose value can be checked by a validator. A failed check shows as an error
// and blocks nothing.
#pragma once

#include <memory>

#include "StelmarGUI/Controls/LabelledControl.h"
#include "StelmarGUI/Interfaces/Validator.h"

class CValidatedControl : public CLabelledControl {
 public:
  // Null accepts every value.
  void SetValidator(std::unique_ptr<IValidator> validator) { validator_ = std::move(validator); }
  // Takes the validator that the node describes, or none.
  void ReadValidator(IXMLDOMNode* node);

  bool IsValid();
  // Of the last check.
  _bstr_t GetValidationMessage() const;

 protected:
  using CLabelledControl::CLabelledControl;

  virtual _variant_t GetValue() const = 0;

 private:
  std::optional<_bstr_t> FindError() override;

  std::unique_ptr<IValidator> validator_;
};
