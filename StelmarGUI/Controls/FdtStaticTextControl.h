// A line of text that cannot be edited.
#pragma once

#include "StelmarGUI/Controls/PlainControl.h"
#include "platform/ui/Gdi.h"

class CFdtStaticTextControl : public CPlainControl {
 public:
  static constexpr wchar_t kTypeName[] = L"FdtStaticTextControl";

  explicit CFdtStaticTextControl(const ControlSite& site) : CPlainControl(site, {400, 20}) {}

  void Create() override { CreateText(0, std::nullopt); }
  _bstr_t GetTypeName() const override { return kTypeName; }
  void SetData(IXMLDOMNode* data) override { ReadLabel(data, Handle()); }
  void RefreshEditable() override {}

 protected:
  // The font is the stock one, in another weight if one is given.
  void CreateText(DWORD style, std::optional<LONG> weight);

  ui::UniqueFont font_;
};
