// A status bar with several panes, each with a text, an icon and a tooltip. Panes count from 0.
#pragma once

#include <span>

#include "platform/com/Text.h"
#include "platform/ui/Window.h"

namespace ui {

class StatusBar : public Window {
 public:
  // One pane for each width, and after them one that reaches the right end.
  void CreateBar(HWND parent, std::span<const int> paneWidths);

  void SetPaneText(int pane, const _bstr_t& text);
  void SetPaneTooltip(int pane, const _bstr_t& text);

  // The bar does not own the icon. Null removes it.
  void SetPaneIcon(int pane, HICON icon);
};

}  // namespace ui
