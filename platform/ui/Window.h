// An object that owns a window and handles its messages: a plain window, or a superclass of one of
// the system's controls.
#pragma once

#include <windows.h>

#include <commctrl.h>

#include <memory>
#include <optional>

namespace ui {

struct Message {
  // Whether this is a WM_COMMAND or a WM_NOTIFY with that notification code.
  bool IsCommand(UINT code) const { return id == WM_COMMAND && HIWORD(wParam) == code; }
  bool IsNotification(UINT code) const { return id == WM_NOTIFY && As<NMHDR>().code == code; }

  // The structure that lParam points to.
  template <class T>
  T& As() const {
    return *reinterpret_cast<T*>(lParam);
  }

  UINT id;
  WPARAM wParam;
  LPARAM lParam;
};

// The answer to a message. Without a value the message goes on to the default handling.
using Result = std::optional<LRESULT>;

struct WindowOptions {
  // The control to superclass, such as WC_EDITW; null for a plain window.
  const wchar_t* baseClass = nullptr;
  HWND parent = nullptr;
  RECT bounds = {};
  DWORD style = 0;
  DWORD extendedStyle = 0;
  const wchar_t* text = L"";
  UINT_PTR id = 0;
};

// The object and its window may each be destroyed first, also from inside one of their own
// messages. The destructor destroys the window without calling the handlers.
class Window {
 public:
  Window() = default;
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;
  virtual ~Window();

  // Null before the window is created and after it is destroyed.
  HWND Handle() const { return handle_; }

  // Replaces the window that the object has. Raises a COM error on failure.
  void CreateHandle(const WindowOptions& options);
  void DestroyHandle();

  // Answers 0 without a window.
  LRESULT Send(UINT id, WPARAM wParam = 0, LPARAM lParam = 0) const;
  LRESULT Send(UINT id, WPARAM wParam, const void* data) const {
    return Send(id, wParam, reinterpret_cast<LPARAM>(data));
  }

  // Expires with this object. A handler that calls out to code which may delete the object takes
  // one first, and touches no member once it has expired.
  std::weak_ptr<void> Watch() const { return lifetime_; }

 protected:
  // A handler may throw: the message then counts as not handled, and a creation fails.
  virtual Result OnMessage(const Message&) { return {}; }

  // A command, notification, owner-draw or control-colour message that this window sent to its
  // parent. Every Window reflects those that its own OnMessage leaves unhandled.
  virtual Result OnReflected(const Message&) { return {}; }

  // The default handling, for a handler that has work to do after it.
  LRESULT CallDefault(const Message& message);

  // Takes over a window of the calling thread that was created by other means.
  void Subclass(HWND window);

 private:
  static LRESULT CALLBACK StartProcedure(HWND window, UINT id, WPARAM wParam,
                                         LPARAM lParam) noexcept;
  static LRESULT CALLBACK Procedure(HWND window, UINT id, WPARAM wParam, LPARAM lParam) noexcept;

  Result Dispatch(const Message& message) noexcept;
  void Attach(HWND window);
  HWND Detach() noexcept;

  HWND handle_ = nullptr;
  WNDPROC defaultProcedure_ = DefWindowProcW;
  const std::shared_ptr<void> lifetime_ = std::make_shared<char>();
};

}  // namespace ui
