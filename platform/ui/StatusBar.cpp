#include "platform/ui/StatusBar.h"

#include <vector>

namespace ui {
namespace {

constexpr UINT_PTR kStatusBarId = 0xE801;
constexpr int kRightEnd = -1;

struct Borders {
  int horizontal;
  int vertical;
  int betweenPanes;
};

}  // namespace

void StatusBar::CreateBar(HWND parent, std::span<const int> paneWidths) {
  CreateHandle({.baseClass = STATUSCLASSNAMEW,
                .parent = parent,
                .style = WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | WS_CLIPCHILDREN | SBARS_TOOLTIPS,
                .id = kStatusBarId});
  Borders borders = {};
  Send(SB_GETBORDERS, 0, &borders);

  std::vector<int> edges;
  for (const int width : paneWidths) {
    edges.push_back(edges.empty() ? width : edges.back() + borders.betweenPanes + width);
  }
  edges.push_back(kRightEnd);
  Send(SB_SETPARTS, edges.size(), edges.data());
}

void StatusBar::SetPaneText(int pane, const _bstr_t& text) {
  Send(SB_SETTEXTW, pane, com::CStr(text));
}

void StatusBar::SetPaneTooltip(int pane, const _bstr_t& text) {
  Send(SB_SETTIPTEXTW, pane, com::CStr(text));
}

void StatusBar::SetPaneIcon(int pane, HICON icon) { Send(SB_SETICON, pane, icon); }

}  // namespace ui
