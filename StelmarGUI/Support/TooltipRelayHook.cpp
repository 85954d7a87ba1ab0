#include "StelmarGUI/Support/TooltipRelayHook.h"

#include <commctrl.h>

#include <map>

#include "StelmarGUI/Support/MessageHook.h"
#include "StelmarGUI/Support/PerThread.h"

namespace {

struct Relay {
  int uses = 0;
  // From each tooltip window to its view's window.
  std::map<HWND, HWND> views;
};

Relay& GetRelay() { return PerThread<Relay>::Get(); }

void OnMouseMessage(MSG& message) {
  for (const auto& [tooltip, view] : GetRelay().views) {
    if (IsChild(view, message.hwnd)) {
      SendMessageW(tooltip, TTM_RELAYEVENT, 0, reinterpret_cast<LPARAM>(&message));
      return;
    }
  }
}

using Hook = MessageHook<OnMouseMessage, WM_MOUSEMOVE, WM_XBUTTONDBLCLK>;

}  // namespace

void InstallTooltipRelayHook() {
  if (Hook::Install()) {
    ++GetRelay().uses;
  }
}

void RemoveTooltipRelayHook() {
  if (--GetRelay().uses <= 0) {
    Hook::Remove();
    PerThread<Relay>::Forget();
  }
}

bool RegisterViewTooltip(HWND view, HWND tooltip) {
  return GetRelay().views.emplace(tooltip, view).second;
}

bool UnregisterViewTooltip(HWND tooltip) { return GetRelay().views.erase(tooltip) != 0; }
