#include "StelmarGUI/Controls/LabelledControl.h"

#include "StelmarGUI/Support/Icons.h"
#include "platform/ui/WindowFunctions.h"

namespace {

constexpr int kIconSize = 16;
constexpr int kIconGap = 10;
constexpr int kRowGap = 10;
constexpr int kUnitGap = 10;
constexpr SIZE kUnitSize = {50, 24};

}  // namespace

void CLabelledControl::SetLabel(const _bstr_t& label) { ui::SetText(label_.Handle(), label); }

void CLabelledControl::RefreshEditable() {
  if (!readOnlyByLayout_) {
    EnableFields(IsEditable());
  }
}

void CLabelledControl::SetUnitText(const _bstr_t& unit) { ui::SetText(unit_.Handle(), unit); }

void CLabelledControl::SetReadOnlyByLayout(bool readOnly) {
  readOnlyByLayout_ = readOnly;
  EnableFields(!readOnly);
}

void CLabelledControl::UpdateStateIcon() {
  if (!available_) {
    ShowState(ControlState::NotAvailable, Icon::NotAvailable);
  } else if (refreshing_) {
    ShowState(ControlState::Refreshing, Icon::Refreshing);
  } else if (const auto error = FindError()) {
    ShowState(ControlState::Error, Icon::Error, *error);
  } else if (modified_) {
    ShowState(ControlState::Modified, Icon::Modified);
  } else {
    ShowState(ControlState::Normal, Icon::Blank);
  }
}

void CLabelledControl::EnableFields(bool enable) {
  for (const HWND field : GetFields()) {
    EnableWindow(field, enable);
  }
}

std::vector<HWND> CLabelledControl::GetWindows() const {
  std::vector<HWND> windows = GetFields();
  windows.insert(windows.begin(), {label_.Handle(), stateIcon_.Handle(), unit_.Handle()});
  return windows;
}

void CLabelledControl::CreateLabelAndIcon() {
  CreateChild(label_, WC_STATICW, {0, 0, labelSize_.cx, labelSize_.cy},
              WS_CLIPCHILDREN | SS_NOTIFY);
  CreateChild(stateIcon_, WC_STATICW, ui::MakeRect(labelSize_.cx, 0, kIconSize, kIconSize),
              SS_ICON | SS_NOTIFY);
  SetIcon(stateIcon_.Handle(), GetIcon(Icon::Blank));
}

void CLabelledControl::CreateUnit() {
  CreateChild(unit_, WC_STATICW,
              ui::MakeRect(GetFieldBounds().right + kUnitGap, 0, kUnitSize.cx, kUnitSize.cy),
              WS_CLIPCHILDREN);
}

RECT CLabelledControl::GetFieldBounds(int row) const {
  return ui::MakeRect(labelSize_.cx + kIconSize + kIconGap, row * (fieldSize_.cy + kRowGap),
                      fieldSize_.cx, fieldSize_.cy);
}

void CLabelledControl::ReadLabelAndTooltip(IXMLDOMNode* data) const {
  ReadLabel(data, label_.Handle());
  ReadTooltip(data, label_.Handle());
}

void CLabelledControl::ShowState(ControlState state, Icon icon, const _bstr_t& error) {
  SetIcon(stateIcon_.Handle(), GetIcon(icon));
  SetTooltip(stateIcon_.Handle(),
             state != ControlState::Error && site_.iconTooltips ? GetStateText(state) : error);
  SetState(state);
}
