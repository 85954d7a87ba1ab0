// A bold heading, followed by an etched line that fills the rest of its width.
#pragma once

#include "StelmarGUI/Controls/FdtStaticTextControl.h"
#include "StelmarGUI/Controls/Separator.h"

class CFdtCaptionControl final : public CFdtStaticTextControl {
 public:
  static constexpr wchar_t kTypeName[] = L"FdtCaptionControl";

  using CFdtStaticTextControl::CFdtStaticTextControl;

  void Create() override { CreateText(SS_ENDELLIPSIS, FW_BOLD); }
  _bstr_t GetTypeName() const override { return kTypeName; }
  void SetLabel(const _bstr_t& label) override;
  void SetData(IXMLDOMNode* data) override;

 private:
  void LayOutSeparator();

  // A child of the caption's window, so it moves along.
  CSeparator separator_;
};
