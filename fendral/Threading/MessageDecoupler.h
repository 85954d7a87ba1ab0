// A hidden window. A request that any thread posts to it runs later on the thread that created it,
// in the order of posting and never inside the call that posted it.
#pragma once

#include <windows.h>

#include <atomic>
#include <deque>

#include "fendral/Threading/AutoLock.h"
#include "fendral/Threading/DecoupledMessages.h"

class CMessageDecoupler {
 public:
  CMessageDecoupler() = default;
  ~CMessageDecoupler() { Destroy(); }

  // Raises CreateObjectFailed when the window cannot be created.
  void Create(IDecoupledMessages* sink);
  // Takes the window down without telling the sink.
  void Destroy() noexcept;

  // Both answer whether the request was posted. The first ends in the sink's
  // ProcessDecoupledMessage; the second destroys the window and ends in AsynchronousReleaseDTM.
  bool PostDecoupledCall(const _bstr_t& invokeId);
  bool PostClose();

  HWND GetWindow() const;

 private:
  static LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM first,
                                     LPARAM second) noexcept;
  bool ProcessWindowMessage(HWND window, UINT message);
  // Called under the lock.
  bool Post(UINT message) const;
  // Parts the window from this object.
  HWND TakeWindow();
  void RunDecoupledCall();
  void OnFinalMessage();

  // The requests wait here and not in the messages, which any program can post.
  CCriticalSection lock_;
  HWND window_ = nullptr;
  std::deque<_bstr_t> calls_;
  std::atomic<bool> closeRequested_ = false;

  // Only the window's thread uses these.
  IDecoupledMessages* sink_ = nullptr;
  int messagesInProgress_ = 0;
};
