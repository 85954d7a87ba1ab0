// A dialog that scrolls its child windows when they need more room than it has.
#pragma once

#include "platform/ui/Dialog.h"

namespace ui {

class ScrollingDialog : public Dialog {
 public:
  // Scrolls back to the origin, takes the new size and redraws the window.
  void SetContentSize(SIZE size);

 protected:
  // A derived class passes on to this what it does not handle.
  Result OnMessage(const Message& message) override;

 private:
  void UpdateBars();
  void OnScroll(int bar, int request);
  void OnWheel(int delta);
  void ScrollTo(int bar, int position);

  SIZE content_ = {};
  POINT offset_ = {};
  bool updatingBars_ = false;
};

}  // namespace ui
