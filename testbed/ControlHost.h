// A resizable top-level window that one ActiveX control fills. The container is the system's own,
// so a control that works here does not depend on anything of ours.
#pragma once

#include <functional>

#include "platform/com/Ptr.h"
#include "platform/ui/Window.h"

namespace testbed {

class ControlHost final : public ui::Window {
 public:
  // Shows the window and activates the control in it. Raises a COM error on failure.
  ControlHost(IUnknown* control, const wchar_t* title, SIZE clientSize);
  // As some containers do: activates the control in the window while the window is hidden and of
  // the first size, then enlarges it and shows it. Nothing but the control then paints where the
  // control is.
  ControlHost(IUnknown* control, const wchar_t* title, SIZE firstSize, SIZE clientSize);

  // Destroying the window, here or by DestroyHandle, closes the control and releases it.
  ~ControlHost() override { DestroyHandle(); }

  // Null once the control is closed.
  HWND GetControlWindow() const { return GetWindow(Handle(), GW_CHILD); }

  void Resize(SIZE clientSize);

  // Runs when the user asks to close the window, instead of destroying it.
  void SetCloseHandler(std::function<void()> handler) { closeHandler_ = std::move(handler); }

 private:
  void Open(const wchar_t* title, SIZE clientSize);
  void Show();
  ui::Result OnMessage(const ui::Message& message) override;

  std::function<void()> closeHandler_;
};

}  // namespace testbed
