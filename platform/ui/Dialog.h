// A modeless dialog made from a template of this module.
#pragma once

#include "platform/ui/Window.h"

namespace ui {

// OnMessage sees the messages from WM_INITDIALOG on, and answers them as for any other window.
class Dialog : public Window {
 public:
  // Raises a COM error when the template is missing or the handler of WM_INITDIALOG throws.
  void CreateFromTemplate(int templateId, HWND parent);

 private:
  static INT_PTR CALLBACK StartDialog(HWND window, UINT id, WPARAM wParam, LPARAM lParam) noexcept;
};

}  // namespace ui
