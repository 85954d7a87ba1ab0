// A control that is a single window, whose text is its label. It has no state to show.
#pragma once

#include "StelmarGUI/Controls/FdtControlBase.h"
#include "platform/ui/WindowFunctions.h"

// The action of a button or an image for which the layout names none.
inline constexpr ActionId kNoAction = -1;

class CPlainControl : public CFdtControlBase, protected ui::Window {
 public:
  void SetLabel(const _bstr_t& label) override { ui::SetText(Handle(), label); }
  void RefreshEditable() override { EnableWindow(Handle(), IsEditable()); }

 protected:
  using CFdtControlBase::CFdtControlBase;

  void CreateField(const wchar_t* baseClass, DWORD style) {
    CreateChild(*this, baseClass, {0, 0, fieldSize_.cx, fieldSize_.cy}, style);
  }

 private:
  std::vector<HWND> GetWindows() const final { return {Handle()}; }
};
