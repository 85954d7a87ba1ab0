// A button that is on or off: an option button or a check box.
#pragma once

#include <vector>

#include "platform/ui/Window.h"

class CCheckButton : public ui::Window {
 public:
  void SetChecked(bool checked) { Send(BM_SETCHECK, checked ? BST_CHECKED : BST_UNCHECKED); }

 private:
  // The button may be gone afterwards.
  virtual void OnClicked(bool checked) = 0;

  ui::Result OnReflected(const ui::Message& message) final {
    if (message.IsCommand(BN_CLICKED)) {
      OnClicked(Send(BM_GETCHECK) == BST_CHECKED);
    }
    return {};
  }
};

// The windows of a range of buttons.
std::vector<HWND> GetHandles(const auto& buttons) {
  std::vector<HWND> handles;
  for (const CCheckButton& button : buttons) {
    handles.push_back(button.Handle());
  }
  return handles;
}
