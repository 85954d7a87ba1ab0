#include "StelmarGUI/Controls/FdtButtonControl.h"

#include "StelmarGUI/Interfaces/UIEventsImpl.h"

void CFdtButtonControl::SetData(IXMLDOMNode* data) {
  ReadTooltip(data, Handle());
  ReadEnabled(data);
  ReadLabel(data, Handle());
}

ui::Result CFdtButtonControl::OnReflected(const ui::Message& message) {
  if (!message.IsCommand(BN_CLICKED)) {
    return {};
  }
  CActionEventImpl event(actionId_);
  event.SetTag(GetTag());
  Raise(event);
  return 0;
}
