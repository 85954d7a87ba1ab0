#include "platform/ui/Window.h"

#include <map>
#include <mutex>
#include <string>
#include <utility>

#include "platform/com/Error.h"
#include "platform/com/Paths.h"
#include "platform/com/Scoped.h"
#include "platform/ui/CallScope.h"

namespace ui {
namespace {

// The object of each window. The table is shared by all threads; an entry is used by one only.
class WindowTable {
 public:
  static WindowTable& Get() {
    static com::NeverDestroyed<WindowTable> table;
    return *table;
  }

  void Add(HWND window, Window* object) {
    const std::lock_guard lock(mutex_);
    objects_[window] = object;
  }

  void Remove(HWND window) {
    const std::lock_guard lock(mutex_);
    objects_.erase(window);
  }

  Window* Find(HWND window) {
    const std::lock_guard lock(mutex_);
    const auto found = objects_.find(window);
    return found == objects_.end() ? nullptr : found->second;
  }

 private:
  std::mutex mutex_;
  std::map<HWND, Window*> objects_;
};

WNDCLASSEXW DescribeBaseClass(const wchar_t* name) {
  WNDCLASSEXW description = {};
  description.cbSize = sizeof description;
  if (!name) {
    description.style = CS_DBLCLKS;
    description.lpfnWndProc = DefWindowProcW;
    description.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    description.hbrBackground = GetSysColorBrush(COLOR_BTNFACE);
    return description;
  }
  static const INITCOMMONCONTROLSEX kClasses = {sizeof kClasses,
                                                ICC_WIN95_CLASSES | ICC_INTERNET_CLASSES};
  [[maybe_unused]] static const BOOL initialized = InitCommonControlsEx(&kClasses);
  com::Check(GetClassInfoExW(nullptr, name, &description) ? S_OK : E_INVALIDARG);
  description.style &= ~CS_GLOBALCLASS;
  return description;
}

// The child that a reflectable message comes from; null for any other message.
HWND GetSender(HWND parent, const Message& message) {
  switch (message.id) {
    case WM_COMMAND:
    case WM_CTLCOLORBTN:
    case WM_CTLCOLOREDIT:
    case WM_CTLCOLORLISTBOX:
    case WM_CTLCOLORSCROLLBAR:
    case WM_CTLCOLORSTATIC:
      return reinterpret_cast<HWND>(message.lParam);
    case WM_NOTIFY:
      return message.As<NMHDR>().hwndFrom;
    case WM_DRAWITEM:
      return message.wParam ? message.As<DRAWITEMSTRUCT>().hwndItem : nullptr;
    case WM_MEASUREITEM:
    case WM_COMPAREITEM:
    case WM_DELETEITEM:
      return message.wParam ? GetDlgItem(parent, static_cast<int>(message.wParam)) : nullptr;
    default:
      return nullptr;
  }
}

}  // namespace

Window::~Window() {
  if (const HWND window = Detach()) {
    DestroyWindow(window);
  }
}

void Window::CreateHandle(const WindowOptions& options) {
  DestroyHandle();
  WNDCLASSEXW description = DescribeBaseClass(options.baseClass);
  defaultProcedure_ = std::exchange(description.lpfnWndProc, StartProcedure);
  const std::wstring name =
      L"ui." + std::wstring(options.baseClass ? options.baseClass : L"Window");
  description.lpszClassName = name.c_str();
  description.hInstance = com::ThisModule();
  RegisterClassExW(&description);  // Fails harmlessly from the second window on.

  const RECT& bounds = options.bounds;
  const HWND window = CreateWindowExW(
      options.extendedStyle, name.c_str(), options.text, options.style, bounds.left, bounds.top,
      bounds.right - bounds.left, bounds.bottom - bounds.top, options.parent,
      reinterpret_cast<HMENU>(options.id), description.hInstance, this);
  com::Check(window ? S_OK : E_FAIL);
}

void Window::DestroyHandle() {
  if (handle_) {
    DestroyWindow(handle_);
  }
}

LRESULT Window::Send(UINT id, WPARAM wParam, LPARAM lParam) const {
  return handle_ ? SendMessageW(handle_, id, wParam, lParam) : 0;
}

LRESULT Window::CallDefault(const Message& message) {
  return handle_ ? CallWindowProcW(defaultProcedure_, handle_, message.id, message.wParam,
                                   message.lParam)
                 : 0;
}

void Window::Subclass(HWND window) {
  defaultProcedure_ = reinterpret_cast<WNDPROC>(GetWindowLongPtrW(window, GWLP_WNDPROC));
  Attach(window);
}

// Serves a new window until WM_NCCREATE names its object.
LRESULT Window::StartProcedure(HWND window, UINT id, WPARAM wParam, LPARAM lParam) noexcept {
  if (id != WM_NCCREATE) {
    return DefWindowProcW(window, id, wParam, lParam);
  }
  auto* object = static_cast<Window*>(reinterpret_cast<CREATESTRUCTW*>(lParam)->lpCreateParams);
  return com::Attempt([&] { com::Require(object)->Attach(window); }) &&
         Procedure(window, id, wParam, lParam);
}

LRESULT Window::Procedure(HWND window, UINT id, WPARAM wParam, LPARAM lParam) noexcept {
  Window* object = WindowTable::Get().Find(window);
  if (!object) {
    return DefWindowProcW(window, id, wParam, lParam);
  }
  const CallScope scope;
  const WNDPROC defaultProcedure = object->defaultProcedure_;
  if (id == WM_NCDESTROY) {
    object->Detach();
  } else if (const Result result = object->Dispatch({id, wParam, lParam})) {
    return *result;
  } else if (!IsWindow(window)) {
    return 0;
  }
  return CallWindowProcW(defaultProcedure, window, id, wParam, lParam);
}

// Any handler may delete this object, so only the call of the first one uses it.
Result Window::Dispatch(const Message& message) noexcept {
  const HWND window = handle_;
  try {
    if (const Result result = OnMessage(message)) {
      return result;
    }
    const HWND sender = GetSender(window, message);
    Window* child =
        sender && GetParent(sender) == window ? WindowTable::Get().Find(sender) : nullptr;
    return child ? child->OnReflected(message) : Result();
  } catch (...) {
    if (message.id == WM_INITDIALOG) {
      DestroyWindow(window);
    }
    return message.id == WM_CREATE ? Result(-1) : Result();
  }
}

void Window::Attach(HWND window) {
  WindowTable::Get().Add(window, this);
  handle_ = window;
  SetWindowLongPtrW(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(Procedure));
}

// Gives the window back to its base class, which has to see it being destroyed.
HWND Window::Detach() noexcept {
  if (handle_) {
    WindowTable::Get().Remove(handle_);
    SetWindowLongPtrW(handle_, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(defaultProcedure_));
  }
  return std::exchange(handle_, nullptr);
}

}  // namespace ui
