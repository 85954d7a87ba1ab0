#include "StelmarGUI/Controls/FdtCaptionControl.h"

#include <algorithm>

void CFdtCaptionControl::SetLabel(const _bstr_t& label) {
  CFdtStaticTextControl::SetLabel(label);
  LayOutSeparator();
}

void CFdtCaptionControl::SetData(IXMLDOMNode* data) {
  CFdtStaticTextControl::SetData(data);
  LayOutSeparator();
}

void CFdtCaptionControl::LayOutSeparator() {
  if (!Handle()) {
    return;
  }
  const _bstr_t text = ui::GetText(Handle());
  const LONG textWidth = com::IsEmpty(text) ? 0 : MeasureTextWidth(text + L" ", font_.get());
  const SIZE size = ui::GetClientSize(Handle());
  separator_.Create(Handle(), {std::min(textWidth, size.cx), 0, size.cx, size.cy});
}
