#include "StelmarGUI/Controls/FdtStaticTextControl.h"

void CFdtStaticTextControl::CreateText(DWORD style, std::optional<LONG> weight) {
  CreateField(WC_STATICW, WS_CLIPCHILDREN | style);
  LOGFONTW description = {};
  GetObjectW(ui::GetGuiFont(), sizeof description, &description);
  description.lfWeight = weight.value_or(description.lfWeight);
  font_.reset(CreateFontIndirectW(&description));
  ui::SetFont(Handle(), font_.get());
}
