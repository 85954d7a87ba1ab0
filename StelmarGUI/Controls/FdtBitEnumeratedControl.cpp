#include "StelmarGUI/Controls/FdtBitEnumeratedControl.h"

#include <algorithm>
#include <utility>

#include "StelmarGUI/Interfaces/UIEventsImpl.h"
#include "StelmarGUI/Support/Conversions.h"
#include "StelmarGUI/Support/XmlUtilities.h"
#include "platform/ui/Gdi.h"
#include "platform/ui/WindowFunctions.h"

namespace {

// What a check box needs beside its label.
constexpr int kBoxWidth = 30;

}  // namespace

void CFdtBitEnumeratedControl::Create() {
  CreateLabelAndIcon();
  for (const CBitEnumerator& enumerator : enumerators_) {
    const LONG needed = MeasureTextWidth(enumerator.label, ui::GetGuiFont()) + kBoxWidth;
    fieldSize_.cx = std::max(fieldSize_.cx, needed);
  }
  boxes_.clear();
  for (int row = 0; const CBitEnumerator& enumerator : enumerators_) {
    CBitEnumeratedCheckBox& box = boxes_.emplace_back(*this, enumerator.mask);
    CreateChild(box, WC_BUTTONW, GetFieldBounds(row++),
                WS_CLIPCHILDREN | WS_TABSTOP | BS_AUTOCHECKBOX);
    ui::SetText(box.Handle(), enumerator.label);
    SetTooltip(box.Handle(), enumerator.tooltip);
  }
}

void CFdtBitEnumeratedControl::SetData(IXMLDOMNode* data) {
  const CBlockEvents block(eventsBlocked_);
  ReadValidator(data);
  ReadLabelAndTooltip(data);
  ReadRefreshing(data);
  ReadAvailable(data);
  ReadValue(data);
  ReadSemanticError(data, L"./@inconsistentFlag");
  ReadEnabled(data);
  ReadModified(data);
  UpdateStateIcon();
}

// A value that is missing or no number leaves the boxes as they are.
void CFdtBitEnumeratedControl::ReadValue(IXMLDOMNode* data) {
  const _bstr_t text = GetXmlAttribute(data, L"./@value");
  if (com::Attempt([&] { value_ = available_ ? ParseUInt32(text) : 0; })) {
    UpdateChecks();
  }
}

void CFdtBitEnumeratedControl::UpdateChecks() {
  for (CBitEnumeratedCheckBox& box : boxes_) {
    box.Show(value_);
  }
}

// Boxes that share bits with this one keep their marks until the next data set.
void CFdtBitEnumeratedControl::OnBitToggled(std::uint32_t mask, bool ticked) {
  const std::uint32_t before = std::exchange(value_, ticked ? value_ | mask : value_ & ~mask);
  ShowStateAfter([&] {
    if (value_ != before && CanRaiseEvents()) {
      Raise(CBitEnumSetEventImpl(viewId_, site_.id, GetTag(), value_, IsValid()));
    }
  });
}
