#include "StelmarGUI/Controls/FdtComboBoxControl.h"

#include "StelmarGUI/Controls/ChoiceReader.h"
#include "StelmarGUI/Interfaces/UIEventsImpl.h"
#include "platform/ui/WindowFunctions.h"

namespace {

constexpr int kDropDownRows = 7;
constexpr WPARAM kSelectionField = static_cast<WPARAM>(-1);

}  // namespace

void CFdtComboBoxControl::Create() {
  CreateLabelAndIcon();
  CreateChild(*this, WC_COMBOBOXW, GetFieldBounds(),
              WS_CLIPCHILDREN | WS_VSCROLL | WS_TABSTOP | CBS_DROPDOWNLIST, WS_EX_CLIENTEDGE);
  CreateUnit();
}

void CFdtComboBoxControl::SetData(IXMLDOMNode* data) {
  const CBlockEvents block(eventsBlocked_);
  if (xml::SelectNode(data, L".//ChoiceCollection")) {
    if (const CChoiceCollection offered = ReadChoices(data); !offered.Equals(choices_)) {
      SetChoices(offered);
    }
  }
  ReadAvailable(data);
  // A value that is not available is selected all the same; the state icon tells.
  const auto value = FindXmlAttribute(data, L"./@value");
  Send(CB_SETCURSEL, value ? choices_.SelectByTag(*value) : CChoiceCollection::kNoIndex);
  ReadSemanticError(data);
  ReadUnit(data, unit_.Handle());
  ReadLabelAndTooltip(data);
  ReadRefreshing(data);
  ReadEnabled(data);
  ReadVisible(data);
  ReadModified(data);
  UpdateStateIcon();
}

void CFdtComboBoxControl::SetChoices(const CChoiceCollection& choices) {
  choices_.Assign(choices);
  FillItems();
}

ui::Result CFdtComboBoxControl::OnReflected(const ui::Message& message) {
  if (message.IsCommand(CBN_DROPDOWN)) {
    OnDropDown();
  } else if (message.IsCommand(CBN_SELCHANGE)) {
    OnSelChange();
  }
  return {};
}

void CFdtComboBoxControl::FillItems() {
  Send(CB_RESETCONTENT);
  for (const CChoice& choice : choices_) {
    Send(CB_ADDSTRING, 0, com::CStr(choice.GetCaption()));
  }
}

// The height that a combo box is given is that of its field and its open list together.
void CFdtComboBoxControl::OnDropDown() {
  const int height = kDropDownRows * static_cast<int>(Send(CB_GETITEMHEIGHT, kSelectionField));
  SetWindowPos(Handle(), nullptr, 0, 0, ui::Width(ui::GetBounds(Handle())), height,
               SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

// The current choice stays as it is: the next data set decides what is shown.
void CFdtComboBoxControl::OnSelChange() {
  if (eventsBlocked_) {
    return;
  }
  const int index = static_cast<int>(Send(CB_GETCURSEL));
  ShowStateAfter([&] {
    Raise(CComboBoxSetEventImpl(viewId_, site_.id, GetTag(), choices_.GetChoice(index), index));
  });
}
