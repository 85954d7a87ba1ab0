/*
 * Hosts an ActiveX control in a top-level window by means of ATL's container. Both constructors
 * create the window hidden and size it by its client area, then differ in whether it is shown
 * before or after the control is attached.
 */
#include "testbed/ControlHost.h"

#include "platform/ui/WindowFunctions.h"

namespace testbed {
namespace {

constexpr DWORD kStyle = WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN;
constexpr POINT kPosition = {40, 40};

void AttachControl(IUnknown* control, HWND window) {
  using Attach = HRESULT(WINAPI*)(IUnknown*, HWND, IUnknown**);
  // Stays loaded, because it holds the procedure of every host window.
  static const HMODULE library = LoadLibraryW(L"atl100.dll");
  const auto attach = reinterpret_cast<Attach>(
      reinterpret_cast<void*>(GetProcAddress(library, "AtlAxAttachControl")));
  // Raises before the call below could go through a null pointer.
  com::Check(attach ? S_OK : HRESULT_FROM_WIN32(ERROR_MOD_NOT_FOUND));
  com::Ptr<IUnknown> container;
  com::Check(attach(control, window, container.Put()));
}

}  // namespace

ControlHost::ControlHost(IUnknown* control, const wchar_t* title, SIZE clientSize) {
  Open(title, clientSize);
  Show();
  AttachControl(control, Handle());
}

ControlHost::ControlHost(IUnknown* control, const wchar_t* title, SIZE firstSize, SIZE clientSize) {
  Open(title, firstSize);
  AttachControl(control, Handle());
  Resize(clientSize);
  Show();
}

void ControlHost::Resize(SIZE clientSize) {
  RECT bounds = ui::MakeRect(0, 0, clientSize.cx, clientSize.cy);
  // The frame grows outwards from the client area. With borders of 8 and a caption of 23, a client
  // area of 300 by 200 becomes (-8, -31, 308, 208), so the window is 316 by 239.
  AdjustWindowRect(&bounds, kStyle, FALSE);
  SetWindowPos(Handle(), nullptr, 0, 0, ui::Width(bounds), ui::Height(bounds),
               SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void ControlHost::Open(const wchar_t* title, SIZE clientSize) {
  // The window starts without a size, because Resize works out the outer size from the client
  // size.
  CreateHandle(
      {.bounds = ui::MakeRect(kPosition.x, kPosition.y, 0, 0), .style = kStyle, .text = title});
  Resize(clientSize);
}

void ControlHost::Show() {
  ShowWindow(Handle(), SW_SHOWNORMAL);
  SetForegroundWindow(Handle());
}

ui::Result ControlHost::OnMessage(const ui::Message& message) {
  // An empty result leaves the message to the default handling, which destroys the window on
  // WM_CLOSE. Once a handler is set, closing is up to that handler.
  if (message.id != WM_CLOSE || !closeHandler_) {
    return {};
  }
  // A copy, because the handler may delete the host.
  const std::function<void()> handler = closeHandler_;
  handler();
  return 0;
}

}  // namespace testbed
