// A window that shows an etched horizontal line at half its height.
#pragma once

#include "platform/ui/Window.h"

class CSeparator final : public ui::Window {
 public:
  // Replaces the window that the separator has.
  void Create(HWND parent, const RECT& bounds);

 private:
  ui::Result OnMessage(const ui::Message& message) override;
  void Paint(HDC context) const;
};
