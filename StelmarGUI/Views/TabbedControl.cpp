#include "StelmarGUI/Views/TabbedControl.h"

#include <utility>

#include "platform/ui/WindowFunctions.h"

namespace {

// Between the page and the control's edge, and what the band of tabs needs beyond the tabs.
constexpr int kMargin = 3;
constexpr int kBandExtra = 5;

// In tenths of a degree.
constexpr int kReadUpwards = 900;
constexpr int kReadDownwards = 2700;

void ShowPage(const IApplicationView& page, bool shown) {
  const HWND window = page.GetWindow();
  EnableWindow(window, shown);
  ui::Show(window, shown);
}

}  // namespace

void CTabbedControl::Create(HWND parent, DWORD tabStyle) {
  CreateHandle({.baseClass = WC_TABCONTROLW,
                .parent = parent,
                .style = WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | WS_TABSTOP | tabStyle});
  ChooseFont();
}

void CTabbedControl::AddPage(const _bstr_t& label, std::unique_ptr<IApplicationView> page) {
  if (!page) {
    return;
  }
  ShowPage(*page, false);
  pages_.push_back(std::move(page));

  TCITEMW tab = {};
  tab.mask = TCIF_TEXT;
  tab.pszText = const_cast<wchar_t*>(com::CStr(label));
  if (Send(TCM_INSERTITEMW, pages_.size(), &tab) >= 0 && pages_.size() == 1) {
    SelectPage(0);
  }
}

void CTabbedControl::SelectPage(int index) {
  if (index < 0 || index >= std::ssize(pages_) || pages_[index].get() == current_) {
    return;
  }
  const bool hadFocus = current_ && ui::Contains(current_->GetWindow(), GetFocus());
  if (current_) {
    // A control that loses the focus commits its edit, and that may destroy the view.
    const auto self = Watch();
    ShowPage(*current_, false);
    if (self.expired() || !Handle()) {
      return;
    }
  }
  current_ = pages_[index].get();
  if (Send(TCM_GETCURSEL) != index) {
    Send(TCM_SETCURSEL, index);
  }
  ShowPage(*current_, true);
  PlacePage();
  if (hadFocus) {
    FocusPage();
  }
}

ui::Result CTabbedControl::OnMessage(const ui::Message& message) {
  if (message.id == WM_WINDOWPOSCHANGED) {
    const LRESULT result = CallDefault(message);
    PlacePage();
    return result;
  }
  // The page lies behind the control in the z-order, so the control would paint over it.
  if (current_ && (message.id == WM_PAINT || message.id == WM_ERASEBKGND)) {
    const RECT page = GetPageBounds();
    if (message.id == WM_PAINT) {
      ValidateRect(Handle(), &page);
    } else {
      ExcludeClipRect(reinterpret_cast<HDC>(message.wParam), page.left, page.top, page.right,
                      page.bottom);
    }
  }
  return {};
}

ui::Result CTabbedControl::OnReflected(const ui::Message& message) {
  if (!message.IsNotification(TCN_SELCHANGE)) {
    return {};
  }
  OnSelChange();
  return 0;
}

void CTabbedControl::OnSelChange() {
  const auto self = Watch();
  IApplicationView* const oldPage = current_;
  SelectPage(static_cast<int>(Send(TCM_GETCURSEL)));
  if (!self.expired() && Handle() && current_ != oldPage) {
    handler_.OnTabChanged(current_, oldPage);
  }
}

void CTabbedControl::ChooseFont() {
  NONCLIENTMETRICSW metrics = {};
  metrics.cbSize = sizeof metrics;
  SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0);
  LOGFONTW& font = metrics.lfMessageFont;
  if (ui::HasStyle(Handle(), TCS_VERTICAL)) {
    font.lfEscapement = font.lfOrientation =
        ui::HasStyle(Handle(), TCS_RIGHT) ? kReadDownwards : kReadUpwards;
  }
  font_.reset(CreateFontIndirectW(&font));
  ui::SetFont(Handle(), font_.get());
}

void CTabbedControl::FocusPage() {
  const HWND page = current_->GetWindow();
  const HWND first = GetNextDlgTabItem(page, nullptr, FALSE);
  SetFocus(IsChild(page, first) && ui::HasStyle(first, WS_TABSTOP) ? first : Handle());
}

RECT CTabbedControl::GetPageBounds() const {
  RECT client = {};
  GetClientRect(Handle(), &client);
  if (IsRectEmpty(&client)) {
    return client;
  }
  RECT tab = {};
  Send(TCM_GETITEMRECT, 0, &tab);
  const auto rows = static_cast<LONG>(Send(TCM_GETROWCOUNT));
  const bool vertical = ui::HasStyle(Handle(), TCS_VERTICAL);
  const LONG band = rows * (vertical ? ui::Width(tab) : ui::Height(tab)) + kBandExtra;

  RECT bounds = client;
  InflateRect(&bounds, -kMargin, -kMargin);
  // The same style bit means the right for vertical tabs.
  if (!ui::HasStyle(Handle(), TCS_BOTTOM)) {
    (vertical ? bounds.left : bounds.top) = band;
  } else if (vertical) {
    bounds.right = client.right - band;
  } else {
    bounds.bottom = client.bottom - band;
  }
  return bounds;
}

// Directly after the tab control in the z-order, which is also the order of the Tab key.
void CTabbedControl::PlacePage() {
  if (!current_) {
    return;
  }
  const RECT bounds = GetPageBounds();
  SetWindowPos(current_->GetWindow(), Handle(), bounds.left, bounds.top, ui::Width(bounds),
               ui::Height(bounds), SWP_SHOWWINDOW | SWP_NOACTIVATE);
  ui::Repaint(current_->GetWindow());
}
