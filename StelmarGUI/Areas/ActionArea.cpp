/*
 * Fills a dialog window with push buttons and an optional logo, and reports button clicks to the
 * controller. A list ties each button window to its id and its side; it is searched by id for
 * callers and by window for clicks. Adding or removing a button or setting a logo ends in a new
 * layout, computed afresh from the client size. The window has to be created first, because its
 * initial height decides how tall a logo may be.
 */
#include "StelmarGUI/Areas/ActionArea.h"

#include <algorithm>
#include <ranges>
#include <utility>

#include "StelmarGUI/Areas/ResourceIds.h"
#include "StelmarGUI/Interfaces/UIEventsImpl.h"
#include "platform/com/Paths.h"
#include "platform/ui/WindowFunctions.h"

namespace {

// The position is only a start, since Arrange moves the button. The height also serves Arrange to
// centre the row, whatever size a button was given.
constexpr RECT kDefaultButton = {0, 0, 100, 28};
constexpr int kMargin = 10;
constexpr int kGapAfterLogo = 3;

}  // namespace

void CActionArea::Create(HWND parent) { CreateFromTemplate(IDD_ACTION_AREA, parent); }

void CActionArea::EnableButton(ActionId id, bool enable) {
  if (const HWND button = FindButton(id)) {
    EnableWindow(button, enable);
  }
}

void CActionArea::EnableAllButtons(bool enable) {
  for (const Button& button : buttons_) {
    EnableWindow(button.window, enable);
  }
}

bool CActionArea::AddButtonSized(ActionId id, const _bstr_t& text, Placement placement,
                                 const RECT& bounds) {
  // Ids stay unique in the list, so FindButton can stop at the first match and RemoveButton erases
  // just one entry.
  if (FindButton(id)) {
    return false;
  }
  // The button gets no control id, so OnClick has to recognise it by its window handle.
  const HWND button =
      CreateWindowExW(0, WC_BUTTONW, com::CStr(text),
                      WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | WS_CLIPCHILDREN | WS_TABSTOP,
                      bounds.left, bounds.top, ui::Width(bounds), ui::Height(bounds), Handle(),
                      nullptr, com::ThisModule(), nullptr);
  if (!button) {
    return false;
  }
  ui::SetFont(button, ui::GetGuiFont());
  buttons_.push_back({button, id, placement});
  Arrange();
  return true;
}

bool CActionArea::AddButton(ActionId id, const _bstr_t& text, Placement placement) {
  return AddButtonSized(id, text, placement, kDefaultButton);
}

bool CActionArea::RemoveButton(ActionId id) {
  const HWND window = FindButton(id);
  if (!window) {
    return false;
  }
  // The handle was fetched above because it is lost with the entry. The entry goes before the
  // window, so the list never holds a destroyed button.
  std::erase_if(buttons_, [&](const Button& button) { return button.id == id; });
  DestroyWindow(window);
  Arrange();
  return true;
}

bool CActionArea::SetLogoBitmapFile(const _bstr_t& path) {
  if (!logo_.SetBitmapFile(path, GetLogoHeight())) {
    return false;
  }
  Arrange();
  return true;
}

bool CActionArea::SetLogoText(const _bstr_t& text, const LOGFONTW& font, COLORREF color) {
  logo_.SetText(text, font, color, GetLogoHeight());
  Arrange();
  return true;
}

void CActionArea::ClearButtons() {
  // The exchange empties the list before the first window goes; the loop runs over the old
  // content, which lives until the loop ends.
  for (const Button& button : std::exchange(buttons_, {})) {
    DestroyWindow(button.window);
  }
}

bool CActionArea::SetButtonText(const _bstr_t& text, ActionId id) {
  return ui::SetText(FindButton(id), text);
}

ui::Result CActionArea::OnMessage(const ui::Message& message) {
  if (message.IsCommand(BN_CLICKED)) {
    OnClick(reinterpret_cast<HWND>(message.lParam));
    return 0;
  }
  switch (message.id) {
    case WM_INITDIALOG:
      // Taken once, so that the height of the logo does not follow later changes of the window's
      // size.
      height_ = ui::Height(ui::GetBounds(Handle()));
      return TRUE;
    case WM_SIZE:
      Arrange();
      return 0;
    case WM_PAINT:
      logo_.Paint(ui::PaintDC(Handle()), {kMargin, kMargin});
      return 0;
    case WM_HELP:
      if (controller_) {
        controller_->ShowHelp(kHelpFromActionArea, message.As<HELPINFO>().dwContextId);
      }
      return TRUE;
    case WM_DESTROY:
      // The system destroys the child windows along with this one, so only the stale handles have
      // to go.
      buttons_.clear();
      return {};
    default:
      return {};
  }
}

void CActionArea::OnClick(HWND window) {
  // A click from a window that is not in the list, or without a controller, is dropped.
  const auto button = std::ranges::find(buttons_, window, &Button::window);
  if (button != buttons_.end() && controller_) {
    controller_->DispatchEvent(CActionEventImpl(button->id));
  }
}

HWND CActionArea::FindButton(ActionId id) const {
  const auto button = std::ranges::find(buttons_, id, &Button::id);
  return button == buttons_.end() ? nullptr : button->window;
}

// Leaves a margin above and below: a window 50 high gives a logo 30 high.
int CActionArea::GetLogoHeight() const { return height_ - 2 * kMargin; }

// In a client area of 600 by 48 with a logo 80 wide, y is 24 - 14 = 10 and left starts at 10 + 80
// + 3 = 93. Default buttons on the left then stand at 103 and 213, those on the right at 490 and
// 380.
void CActionArea::Arrange() {
  const SIZE client = ui::GetClientSize(Handle());
  const int y = client.cy / 2 - ui::Height(kDefaultButton) / 2;

  int left = logo_.GetWidth() > 0 ? kMargin + logo_.GetWidth() + kGapAfterLogo : 0;
  for (const Button& button : buttons_) {
    if (button.placement == Placement::Left) {
      ui::MoveTo(button.window, left + kMargin, y);
      left += kMargin + ui::Width(ui::GetBounds(button.window));
    }
  }
  int right = client.cx;
  // Going backwards from the right edge keeps the order of adding: the button added last stands
  // outermost.
  for (const Button& button : std::views::reverse(buttons_)) {
    if (button.placement == Placement::Right) {
      right -= ui::Width(ui::GetBounds(button.window)) + kMargin;
      ui::MoveTo(button.window, right, y);
    }
  }
  // The logo is no child window but is painted in WM_PAINT, so a new one shows only after a
  // repaint.
  ui::Repaint(Handle());
}
