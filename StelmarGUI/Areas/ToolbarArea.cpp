#include "StelmarGUI/Areas/ToolbarArea.h"

#include "StelmarGUI/Interfaces/UIEventsImpl.h"
#include "StelmarGUI/Support/Bitmaps.h"
#include "platform/ui/WindowFunctions.h"

namespace {

constexpr SIZE kImageSize = {16, 15};
constexpr int kImageListStep = 4;
constexpr COLORREF kTransparent = RGB(0, 0, 0);
constexpr std::size_t kLongestTooltip = 255;

TBBUTTON MakeButton(ButtonKind kind) {
  const bool toggles = kind == ButtonKind::ToggleDown || kind == ButtonKind::ToggleUp;
  TBBUTTON button = {};
  button.fsStyle = toggles ? BTNS_CHECK : BTNS_BUTTON;
  button.fsState = (toggles || kind == ButtonKind::Plain ? TBSTATE_ENABLED : 0) |
                   (kind == ButtonKind::ToggleDown ? TBSTATE_CHECKED : 0);
  button.iString = -1;
  return button;
}

_bstr_t Shorten(const _bstr_t& tooltip) {
  const com::TextView text = tooltip;
  return text.size() > kLongestTooltip ? com::ToText(text.substr(0, kLongestTooltip)) + L"..."
                                       : tooltip;
}

}  // namespace

void CToolbarArea::Create(HWND parent) {
  CreateHandle(
      {.baseClass = TOOLBARCLASSNAMEW,
       .parent = parent,
       .style = WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | WS_CLIPCHILDREN | TBSTYLE_TOOLTIPS});
  Send(TB_BUTTONSTRUCTSIZE, sizeof(TBBUTTON));
  images_.reset(ImageList_Create(kImageSize.cx, kImageSize.cy, ILC_COLOR32 | ILC_MASK,
                                 kImageListStep, kImageListStep));
  Send(TB_SETIMAGELIST, 0, images_.get());

  // The toolbar sizes itself this once. Left to it, each new button would move it to the top of its
  // parent.
  Send(TB_AUTOSIZE);
  height_ = ui::Height(ui::GetBounds(Handle()));
  ui::AddStyle(Handle(), CCS_NORESIZE | CCS_NOPARENTALIGN);
}

void CToolbarArea::AddButtonIcon(ActionId id, HICON icon, ButtonKind kind, const _bstr_t& tooltip) {
  if (Handle() && icon) {
    AddButton(id, ImageList_AddIcon(images_.get(), icon), kind, tooltip);
  }
}

void CToolbarArea::AddButtonResource(ActionId id, UINT resourceId, ButtonKind kind,
                                     const _bstr_t& tooltip) {
  AddButtonBitmap(id, LoadBitmapResource(resourceId, kImageSize).get(), kind, tooltip);
}

void CToolbarArea::AddButtonFile(ActionId id, const _bstr_t& path, ButtonKind kind,
                                 const _bstr_t& tooltip) {
  AddButtonBitmap(id, LoadBitmapFile(path, kImageSize).get(), kind, tooltip);
}

void CToolbarArea::DeleteButton(ActionId id) {
  if (const LRESULT index = Send(TB_COMMANDTOINDEX, id); index >= 0) {
    Send(TB_DELETEBUTTON, index);
  }
}

void CToolbarArea::EnableButton(ActionId id, bool enable) { Send(TB_ENABLEBUTTON, id, enable); }

void CToolbarArea::AddSeparator() {
  TBBUTTON separator = {};
  separator.fsStyle = BTNS_SEP;
  // Not 0, which is an action id.
  separator.idCommand = -1;
  Send(TB_ADDBUTTONSW, 1, &separator);
}

int CToolbarArea::GetToolTipText(ActionId id, NMTTDISPINFOW& request) {
  const std::optional<TBBUTTON> button = FindButton(id);
  if (!button) {
    shownTooltip_ = L"";
  } else if (button->fsState & TBSTATE_ENABLED) {
    shownTooltip_ = tooltips_.at(button->dwData);
  } else {
    shownTooltip_ = TextOf(texts_, TextId::ButtonDisabled);
  }
  request.lpszText = const_cast<wchar_t*>(com::CStr(shownTooltip_));
  return 1;
}

ui::Result CToolbarArea::OnMessage(const ui::Message& message) {
  switch (message.id) {
    case WM_SIZE:  // The control's layout decides where the toolbar is.
      return 0;
    case WM_ERASEBKGND: {
      // A themed toolbar leaves its background to its parent, and the control paints none.
      RECT client = {};
      GetClientRect(Handle(), &client);
      FillRect(reinterpret_cast<HDC>(message.wParam), &client, GetSysColorBrush(COLOR_BTNFACE));
      return TRUE;
    }
    default:
      return {};
  }
}

ui::Result CToolbarArea::OnReflected(const ui::Message& message) {
  if (!message.IsCommand(BN_CLICKED)) {
    return {};
  }
  if (controller_) {
    CActionEventImpl event(LOWORD(message.wParam));
    const std::optional<TBBUTTON> button = FindButton(event.GetActionId());
    if (button && button->fsStyle & BTNS_CHECK) {
      event.SetToggleState(button->fsState & TBSTATE_CHECKED ? ToggleState::Down : ToggleState::Up);
    }
    controller_->DispatchEvent(event);
  }
  return 0;
}

void CToolbarArea::AddButtonBitmap(ActionId id, HBITMAP bitmap, ButtonKind kind,
                                   const _bstr_t& tooltip) {
  if (Handle() && bitmap) {
    AddButton(id, ImageList_AddMasked(images_.get(), bitmap, kTransparent), kind, tooltip);
  }
}

void CToolbarArea::AddButton(ActionId id, int image, ButtonKind kind, const _bstr_t& tooltip) {
  TBBUTTON button = MakeButton(kind);
  button.idCommand = id;
  button.iBitmap = image;
  button.dwData = tooltips_.size();
  tooltips_.push_back(Shorten(tooltip));
  Send(TB_ADDBUTTONSW, 1, &button);
}

std::optional<TBBUTTON> CToolbarArea::FindButton(ActionId id) const {
  const LRESULT index = Send(TB_COMMANDTOINDEX, id);
  TBBUTTON button = {};
  return index >= 0 && Send(TB_GETBUTTON, index, &button) ? std::optional(button) : std::nullopt;
}
