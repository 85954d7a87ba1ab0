#include "StelmarGUI/Controls/FdtOptionControl.h"

#include "StelmarGUI/Interfaces/UIEventsImpl.h"
#include "StelmarGUI/Support/XmlUtilities.h"
#include "platform/ui/WindowFunctions.h"

void CFdtOptionControl::Create() {
  CreateLabelAndIcon();
  buttons_.clear();
  for (int row = 0; const CChoice& choice : choices_) {
    COptionButton& button = buttons_.emplace_back(*this, choice.GetTag());
    const DWORD startOfGroup = row == 0 ? WS_GROUP | WS_TABSTOP : 0;
    CreateChild(button, WC_BUTTONW, GetFieldBounds(row++),
                WS_CLIPCHILDREN | BS_AUTORADIOBUTTON | startOfGroup);
    ui::SetText(button.Handle(), choice.GetCaption());
  }
  UpdateChecks();
}

void CFdtOptionControl::SetData(IXMLDOMNode* data) {
  const CBlockEvents block(eventsBlocked_);
  ReadLabelAndTooltip(data);
  ReadAvailable(data);
  ReadSemanticError(data);
  ReadModified(data);
  ReadRefreshing(data);
  choices_.SelectByTag(GetXmlAttribute(data, L"./@value", choices_.GetChoice(0).GetTag()));
  UpdateChecks();
  ReadEnabled(data);
  UpdateStateIcon();
}

void CFdtOptionControl::SetChoices(const CChoiceCollection& choices) {
  choices_.Assign(choices);
  if (choices_.GetCurrentChoice().IsEmpty()) {
    choices_.SelectByTag(choices_.GetChoice(0).GetTag());
  }
}

void CFdtOptionControl::UpdateChecks() {
  for (COptionButton& button : buttons_) {
    button.Show(choices_.GetCurrentChoice());
  }
}

void CFdtOptionControl::OnOptionClicked(const _bstr_t& tag) {
  if (com::Equals(tag, choices_.GetCurrentChoice().GetTag())) {
    return;
  }
  choices_.SelectByTag(tag);
  ShowStateAfter([&] {
    if (CanRaiseEvents()) {
      Raise(COptionSetEventImpl(viewId_, site_.id, GetTag(), choices_.GetCurrentChoice()));
    }
  });
}

// A button that is off reports a click when it merely gets the focus.
void CFdtOptionControl::COptionButton::OnClicked(bool checked) {
  if (checked) {
    owner_.OnOptionClicked(tag_);
  }
}
