// A drop-down list of choices, which every data set may replace.
#pragma once

#include "StelmarGUI/Controls/LabelledControl.h"
#include "StelmarGUI/Interfaces/Choice.h"

class CFdtComboBoxControl final : public CLabelledControl, private ui::Window {
 public:
  static constexpr wchar_t kTypeName[] = L"FdtComboBoxControl";

  explicit CFdtComboBoxControl(const ControlSite& site) : CLabelledControl(site, {150, 24}) {}

  void Create() override;
  _bstr_t GetTypeName() const override { return kTypeName; }
  void SetData(IXMLDOMNode* data) override;

  void SetChoices(const CChoiceCollection& choices);

 private:
  ui::Result OnReflected(const ui::Message& message) override;
  std::vector<HWND> GetFields() const override { return {Handle()}; }

  void FillItems();
  void OnDropDown();
  void OnSelChange();

  // In the order of the list.
  CChoiceCollection choices_;
};
