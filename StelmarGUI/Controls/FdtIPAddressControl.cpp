#include "StelmarGUI/Controls/FdtIPAddressControl.h"

#include "StelmarGUI/Interfaces/UIEventsImpl.h"
#include "StelmarGUI/Support/Conversions.h"
#include "StelmarGUI/Support/TextUtilities.h"
#include "StelmarGUI/Support/XmlUtilities.h"
#include "platform/ui/WindowFunctions.h"

namespace {

std::optional<DWORD> ParseAddress(const _bstr_t& text) {
  std::vector<_bstr_t> pieces;
  SplitText(text, L".", pieces);
  DWORD address = 0;
  const bool sound = pieces.size() == 4 && com::Attempt([&] {
                       for (const _bstr_t& piece : pieces) {
                         address = address << 8 | ParseUInt8(piece);
                       }
                     });
  return sound ? std::optional(address) : std::nullopt;
}

}  // namespace

void CFdtIPAddressControl::Create() {
  CreateLabelAndIcon();
  CreateChild(*this, WC_IPADDRESSW, GetFieldBounds(), WS_CLIPCHILDREN | WS_TABSTOP,
              WS_EX_CLIENTEDGE);
  // Windows has handed our font on to the fields by now. Wine leaves them one that it has created
  // for this control and never deletes.
  const auto font =
      reinterpret_cast<HFONT>(SendMessageW(::GetWindow(Handle(), GW_CHILD), WM_GETFONT, 0, 0));
  abandonedFont_.reset(font != ui::GetGuiFont() ? font : nullptr);
}

void CFdtIPAddressControl::SetData(IXMLDOMNode* data) {
  const CBlockEvents block(eventsBlocked_);
  ReadAvailable(data);
  ReadSemanticError(data);
  ReadLabelAndTooltip(data);
  ReadRefreshing(data);
  ReadModified(data);
  committedAddress_ = GetXmlAttribute(data, L"./@value", kNoAddress);
  SetAddressText(committedAddress_);
  ReadEnabled(data);
  ReadVisible(data);
  UpdateStateIcon();
}

_bstr_t CFdtIPAddressControl::GetAddressText() const {
  DWORD address = 0;
  Send(IPM_GETADDRESS, 0, &address);
  return FormatUInt32(FIRST_IPADDRESS(address)) + L"." + FormatUInt32(SECOND_IPADDRESS(address)) +
         L"." + FormatUInt32(THIRD_IPADDRESS(address)) + L"." +
         FormatUInt32(FOURTH_IPADDRESS(address));
}

void CFdtIPAddressControl::SetAddressText(const _bstr_t& text) {
  Send(IPM_SETADDRESS, 0, ParseAddress(text).value_or(0));
}

// The zeros that stand in for an unreadable value are no edit: sent, they would replace a setting
// that the user has only passed with the Tab key.
bool CFdtIPAddressControl::IsChanged() const {
  return !com::Equals(GetAddressText(),
                      ParseAddress(committedAddress_) ? committedAddress_ : _bstr_t(kNoAddress));
}

void CFdtIPAddressControl::CommitChanges() {
  if (CanRaiseEvents()) {
    committedAddress_ = GetAddressText();
    Raise(CTextDataSetEventImpl(viewId_, site_.id, GetTag(), committedAddress_, true));
  }
}

ui::Result CFdtIPAddressControl::OnMessage(const ui::Message& message) {
  if (!message.IsCommand(EN_KILLFOCUS)) {
    return {};
  }
  // The default handling comes first: it brings the field that was left back into its range, and
  // a number above 255 would spill over into its neighbour.
  const LRESULT result = CallDefault(message);
  if (IsChanged() && !ui::Contains(Handle(), GetFocus())) {
    ShowStateAfter([&] { CommitChanges(); });
  }
  return result;
}
