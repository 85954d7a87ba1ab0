// The splitter between the navigation tree and the active view.
#pragma once

#include "platform/ui/Splitter.h"
#include "platform/ui/WindowFunctions.h"

class CFdtSplitterWindow final : public ui::Splitter {
 private:
  ui::Result OnMessage(const ui::Message& message) override {
    if (message.id == WM_LBUTTONDBLCLK) {
      return 0;
    }
    if (message.id == WM_LBUTTONUP) {
      ui::Repaint(GetPane(Pane::Right));
    }
    return Splitter::OnMessage(message);
  }
};
