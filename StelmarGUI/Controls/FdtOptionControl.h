// A column of option buttons, one for each choice of the layout.
#pragma once

#include <list>

#include "StelmarGUI/Controls/CheckButton.h"
#include "StelmarGUI/Controls/LabelledControl.h"
#include "StelmarGUI/Interfaces/Choice.h"

class CFdtOptionControl final : public CLabelledControl {
 public:
  static constexpr wchar_t kTypeName[] = L"FdtOptionControl";

  explicit CFdtOptionControl(const ControlSite& site) : CLabelledControl(site, {160, 16}) {}

  void Create() override;
  _bstr_t GetTypeName() const override { return kTypeName; }
  void SetData(IXMLDOMNode* data) override;

  // To be called before Create. Without a current choice the first one becomes current.
  void SetChoices(const CChoiceCollection& choices);

 private:
  class COptionButton final : public CCheckButton {
   public:
    COptionButton(CFdtOptionControl& owner, const _bstr_t& tag) : owner_(owner), tag_(tag) {}
    void Show(const CChoice& current) { SetChecked(com::Equals(tag_, current.GetTag())); }

   private:
    void OnClicked(bool checked) override;

    CFdtOptionControl& owner_;
    const _bstr_t tag_;
  };

  std::vector<HWND> GetFields() const override { return GetHandles(buttons_); }
  void UpdateChecks();
  void OnOptionClicked(const _bstr_t& tag);

  CChoiceCollection choices_;
  std::list<COptionButton> buttons_;
};
