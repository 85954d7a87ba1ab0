// A text control for texts that the device keeps in HART packed ASCII. It only limits what can be
// typed; packing the text is the DTM's task.
#pragma once

#include "StelmarGUI/Controls/FdtTextControl.h"

class CFdtPackedAsciiControl final : public CFdtTextControl {
 public:
  static constexpr wchar_t kTypeName[] = L"FdtPackedAsciiControl";

  using CFdtTextControl::CFdtTextControl;

  void Create() override;
  _bstr_t GetTypeName() const override { return kTypeName; }

  static bool IsAllowedChar(WPARAM code);

 private:
  ui::Result OnMessage(const ui::Message& message) override;
};
