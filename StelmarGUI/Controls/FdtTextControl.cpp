#include "StelmarGUI/Controls/FdtTextControl.h"

#include <algorithm>

#include "StelmarGUI/Interfaces/UIEventsImpl.h"
#include "StelmarGUI/Support/Conversions.h"
#include "StelmarGUI/Support/TextUtilities.h"
#include "StelmarGUI/Support/XmlUtilities.h"
#include "platform/ui/Gdi.h"
#include "platform/ui/WindowFunctions.h"

namespace {

// What the border of the field takes from its width.
constexpr int kFieldMargin = 6;

// The ids that Windows applications give the commands of their Edit menu.
enum class EditCommand : WORD {
  Clear = 0xE120,
  ClearAll = 0xE121,
  Copy = 0xE122,
  Cut = 0xE123,
  Paste = 0xE125,
  SelectAll = 0xE12A,
  Undo = 0xE12B,
};

}  // namespace

void CFdtTextControl::Create() {
  CreateLabelAndIcon();
  if (autoSize_) {
    const LONG needed = MeasureTextWidth(L"W", ui::GetGuiFont()) * maxLength_ + kFieldMargin;
    fieldSize_.cx = std::max(fieldSize_.cx, needed);
  }
  CreateChild(*this, WC_EDITW, GetFieldBounds(), WS_CLIPCHILDREN | WS_TABSTOP | ES_AUTOHSCROLL,
              WS_EX_CLIENTEDGE);
  SetMaxLength(maxLength_);
  CreateUnit();
}

void CFdtTextControl::SetData(IXMLDOMNode* data) {
  const CBlockEvents block(eventsBlocked_);
  com::Attempt([&] { ShowData(data); });
}

void CFdtTextControl::ShowData(IXMLDOMNode* data) {
  refreshing_ = false;
  ReadValidator(data);
  ReadAvailable(data);
  if (const auto value = FindXmlAttribute(data, L"./@value")) {
    ui::SetText(Handle(), *value);
    Send(EM_SETMODIFY, FALSE);
  }
  ReadSemanticError(data);
  ReadUnit(data, unit_.Handle());
  ReadLabelAndTooltip(data);
  ReadRefreshing(data);
  ReadEnabled(data);
  ReadModified(data);
  if (const auto length = FindXmlAttribute(data, L"./@stringLength")) {
    SetMaxLength(ParseInt32(*length));
  }
  ReadVisible(data);
  Validate();
}

void CFdtTextControl::SetMaxLength(int length) {
  if (length < 0) {
    return;
  }
  maxLength_ = length;
  Send(EM_LIMITTEXT, length);
  const _bstr_t text = ui::GetText(Handle());
  if (text.length() > static_cast<UINT>(length)) {
    ui::SetText(Handle(), MidText(text, 0, length));
    Send(EM_SETSEL, length, length);
    Send(EM_SCROLLCARET);
  }
}

void CFdtTextControl::CommitChanges() {
  if (CanRaiseEvents() && Send(EM_GETMODIFY)) {
    Send(EM_SETMODIFY, FALSE);
    Raise(CTextDataSetEventImpl(viewId_, site_.id, GetTag(), ui::GetText(Handle()), IsValid()));
  }
}

ui::Result CFdtTextControl::OnMessage(const ui::Message& message) {
  switch (message.id) {
    case WM_COMMAND:
      return OnEditCommand(LOWORD(message.wParam));
    case WM_KEYUP:
      OnKeyUp(message.wParam);
      return 0;
    case WM_KILLFOCUS:
      OnKillFocus();
      return {};
    default:
      return {};
  }
}

ui::Result CFdtTextControl::OnReflected(const ui::Message& message) {
  if (!message.IsCommand(EN_CHANGE)) {
    return {};
  }
  OnChange();
  return 0;
}

_variant_t CFdtTextControl::GetValue() const { return com::CStr(ui::GetText(Handle())); }

void CFdtTextControl::OnKeyUp(WPARAM key) {
  if (key == VK_RETURN) {
    ShowStateAfter([&] { CommitChanges(); });
  }
}

void CFdtTextControl::OnKillFocus() {
  ShowStateAfter([&] { CommitChanges(); });
}

void CFdtTextControl::OnChange() {
  if (!eventsBlocked_) {
    Validate();
  }
}

ui::Result CFdtTextControl::OnEditCommand(WORD command) {
  switch (static_cast<EditCommand>(command)) {
    case EditCommand::ClearAll:
      Send(EM_SETSEL, 0, -1);
      [[fallthrough]];
    case EditCommand::Clear:
      return Send(WM_CLEAR);
    case EditCommand::Copy:
      return Send(WM_COPY);
    case EditCommand::Cut:
      return Send(WM_CUT);
    case EditCommand::Paste:
      return Send(WM_PASTE);
    case EditCommand::SelectAll:
      return Send(EM_SETSEL, 0, -1);
    case EditCommand::Undo:
      return Send(EM_UNDO);
  }
  return {};
}
