// A number made of flags, shown as one check box for each bit mask of the layout.
#pragma once

#include <cstdint>
#include <list>

#include "StelmarGUI/Controls/CheckButton.h"
#include "StelmarGUI/Controls/ValidatedControl.h"

struct CBitEnumerator {
  _bstr_t label;
  _bstr_t tooltip;
  std::uint32_t mask;
};

class CFdtBitEnumeratedControl final : public CValidatedControl {
 public:
  static constexpr wchar_t kTypeName[] = L"FdtBitEnumeratedControl";

  // The width of the boxes follows from their labels.
  explicit CFdtBitEnumeratedControl(const ControlSite& site) : CValidatedControl(site, {0, 16}) {}

  void Create() override;
  _bstr_t GetTypeName() const override { return kTypeName; }
  void SetData(IXMLDOMNode* data) override;

  // To be called before Create.
  void SetBitEnumerators(const std::vector<CBitEnumerator>& list) { enumerators_ = list; }

 private:
  class CBitEnumeratedCheckBox final : public CCheckButton {
   public:
    CBitEnumeratedCheckBox(CFdtBitEnumeratedControl& owner, std::uint32_t mask)
        : owner_(owner), mask_(mask) {}
    void Show(std::uint32_t value) { SetChecked((value & mask_) == mask_); }

   private:
    void OnClicked(bool checked) override { owner_.OnBitToggled(mask_, checked); }

    CFdtBitEnumeratedControl& owner_;
    const std::uint32_t mask_;
  };

  std::vector<HWND> GetFields() const override { return GetHandles(boxes_); }
  // Validators see the value as a signed number.
  _variant_t GetValue() const override { return static_cast<long>(value_); }
  void ReadValue(IXMLDOMNode* data);
  void UpdateChecks();
  void OnBitToggled(std::uint32_t mask, bool ticked);

  std::vector<CBitEnumerator> enumerators_;
  std::list<CBitEnumeratedCheckBox> boxes_;
  std::uint32_t value_ = 0;
};
