// A window with a left and a right pane and a bar between them that the user can drag. A ghost of
// the bar follows the mouse; the panes change when the button is released.
#pragma once

#include <optional>

#include "platform/ui/Window.h"

namespace ui {

class Splitter : public Window {
 public:
  enum class Pane { Left, Right };

  static constexpr int kMiddle = -1;
  static constexpr int kBarWidth = 4;

  // A pane's window is a child of the splitter, which places it but neither shows nor owns it.
  HWND GetPane(Pane pane) const { return pane == Pane::Left ? left_ : right_; }
  void SetPane(Pane pane, HWND window);

  // The pane that gets the focus when the splitter does.
  void SetDefaultPane(Pane pane) { defaultPane_ = pane; }

  bool IsRightPaneAlone() const { return rightPaneAlone_; }
  void SetRightPaneAlone(bool alone);

  // In pixels from the left, kept inside the window. A resize keeps the panes' proportion.
  void SetBarPosition(int position);

 protected:
  Result OnMessage(const Message& message) override;

 private:
  struct Drag {
    int grip;  // From the bar's left edge to the mouse.
    int position;
  };

  int GetBarRange() const;
  int GetBarPosition() const;
  bool IsOnBar(int x) const;
  void UpdateLayout();
  Result OnSetCursor();
  void OnSetFocus();
  void BeginDrag(int x);
  void ContinueDrag(int x);
  void EndDrag(bool accept);
  void InvertGhostBar() const;

  HWND left_ = nullptr;
  HWND right_ = nullptr;
  Pane defaultPane_ = Pane::Left;
  bool rightPaneAlone_ = false;
  double proportion_ = 0.5;
  std::optional<Drag> drag_;
};

}  // namespace ui
