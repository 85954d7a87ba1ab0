// A push button that raises the action which the layout chose for it.
#pragma once

#include "StelmarGUI/Controls/PlainControl.h"

class CFdtButtonControl final : public CPlainControl {
 public:
  static constexpr wchar_t kTypeName[] = L"FdtButtonControl";

  explicit CFdtButtonControl(const ControlSite& site) : CPlainControl(site, {150, 28}) {}

  void Create() override { CreateField(WC_BUTTONW, WS_CLIPCHILDREN | WS_TABSTOP); }
  _bstr_t GetTypeName() const override { return kTypeName; }
  void SetData(IXMLDOMNode* data) override;

  void SetActionId(ActionId id) { actionId_ = id; }

 private:
  ui::Result OnReflected(const ui::Message& message) override;

  ActionId actionId_ = kNoAction;
};
