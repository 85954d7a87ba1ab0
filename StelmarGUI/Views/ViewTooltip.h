// The tooltip window of one view, with a tool for each control window that has a text.
#pragma once

#include "platform/com/Text.h"
#include "platform/ui/Window.h"

class CViewTooltip final : public ui::Window {
 public:
  void Create(HWND view);

  // Both do nothing for a window that does not exist.
  void Add(HWND window, const _bstr_t& text);
  void Remove(HWND window);
};
