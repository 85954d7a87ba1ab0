/*
 * Carries calls and a close request from any thread to the thread that owns a hidden window. The
 * posting methods send the window a bare message, while the id of a call waits in a queue under
 * the lock. WindowProc finds the object through the window's user data and runs the request there.
 * The sink hears of a requested close only when the outermost message handler is done.
 */
#include "fendral/Threading/MessageDecoupler.h"

#include "fendral/Base/CatchLadders.h"
#include "platform/com/Error.h"
#include "platform/com/Paths.h"

namespace {

constexpr wchar_t kWindowClass[] = L"FendralMessageDecoupler";
constexpr UINT kCloseMessage = WM_APP + 0x63;
constexpr UINT kDecoupledCallMessage = WM_APP + 0x64;

}  // namespace

void CMessageDecoupler::Create(IDecoupledMessages* sink) {
  // Fails without harm when the class is there already.
  WNDCLASSW windowClass = {};
  windowClass.lpfnWndProc = WindowProc;
  windowClass.hInstance = com::ThisModule();
  windowClass.lpszClassName = kWindowClass;
  RegisterClassW(&windowClass);

  const HWND window = CreateWindowExW(0, kWindowClass, nullptr, 0, 0, 0, 0, 0, nullptr, nullptr,
                                      com::ThisModule(), nullptr);
  if (!window) {
    throw CBaseException("CMessageDecoupler::Create", ErrorCode::CreateObjectFailed);
  }
  // Messages sent during creation find no object here and go to DefWindowProcW.
  SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
  sink_ = sink;
  // The window is published last, so no post can succeed before the sink is set.
  const CAutoLock lock(lock_);
  window_ = window;
}

void CMessageDecoupler::Destroy() noexcept {
  sink_ = nullptr;
  // TakeWindow cuts the link first, so the messages that DestroyWindow sends no longer reach this
  // object.
  if (const HWND window = TakeWindow()) {
    DestroyWindow(window);
  }
}

bool CMessageDecoupler::PostDecoupledCall(const _bstr_t& invokeId) {
  const CAutoLock lock(lock_);
  // The message goes first, so a failed post leaves no id behind. RunDecoupledCall needs the same
  // lock and cannot look before the id is queued.
  if (!Post(kDecoupledCallMessage)) {
    return false;
  }
  calls_.push_back(invokeId);
  return true;
}

bool CMessageDecoupler::PostClose() {
  const CAutoLock lock(lock_);
  closeRequested_ = true;
  return Post(kCloseMessage);
}

HWND CMessageDecoupler::GetWindow() const {
  const CAutoLock lock(lock_);
  return window_;
}

bool CMessageDecoupler::Post(UINT message) const {
  // Without a window, the message would go to the calling thread.
  return window_ && PostMessageW(window_, message, 0, 0);
}

HWND CMessageDecoupler::TakeWindow() {
  const CAutoLock lock(lock_);
  if (window_) {
    SetWindowLongPtrW(window_, GWLP_USERDATA, 0);
  }
  return std::exchange(window_, nullptr);
}

LRESULT CALLBACK CMessageDecoupler::WindowProc(HWND window, UINT message, WPARAM first,
                                               LPARAM second) noexcept {
  auto* self = reinterpret_cast<CMessageDecoupler*>(GetWindowLongPtrW(window, GWLP_USERDATA));
  if (!self) {
    return DefWindowProcW(window, message, first, second);
  }
  // Handlers nest: DestroyWindow sends WM_NCDESTROY from inside a close message, so the count goes
  // 1, 2, 1, 0 and OnFinalMessage runs at 0.
  ++self->messagesInProgress_;
  const bool handled = RunLogged({}, [&] { return self->ProcessWindowMessage(window, message); });
  const LRESULT result = handled ? 1 : DefWindowProcW(window, message, first, second);
  // A handler further up the stack may still be using the sink.
  if (--self->messagesInProgress_ == 0 && !self->GetWindow()) {
    self->OnFinalMessage();
  }
  return result;
}

bool CMessageDecoupler::ProcessWindowMessage(HWND window, UINT message) {
  switch (message) {
    case kDecoupledCallMessage:
      RunDecoupledCall();
      return true;
    case kCloseMessage:
    case WM_CLOSE:
      // Whoever closes all windows of the host must not release a DTM that is in use.
      if (closeRequested_) {
        DestroyWindow(window);
      }
      return true;
    case WM_NCDESTROY:
      TakeWindow();
      return false;
    default:
      return false;
  }
}

void CMessageDecoupler::RunDecoupledCall() {
  CAutoLock lock(lock_);
  // Messages from elsewhere can outnumber the queued ids; the surplus does nothing.
  if (calls_.empty()) {
    return;
  }
  const _bstr_t invokeId = calls_.front();
  calls_.pop_front();
  // The sink runs without the lock, so other threads can go on posting meanwhile.
  lock.Unlock();
  com::Require(sink_)->ProcessDecoupledMessage(invokeId);
}

void CMessageDecoupler::OnFinalMessage() {
  // The exchange keeps the sink from being told twice; after Destroy it is null and nothing is
  // told.
  if (IDecoupledMessages* sink = std::exchange(sink_, nullptr)) {
    RunLogged({}, [sink] { sink->AsynchronousReleaseDTM(); });
  }
}
