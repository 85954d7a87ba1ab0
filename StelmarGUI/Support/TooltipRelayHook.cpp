#include "StelmarGUI/Support/TooltipRelayHook.h"

#include <commctrl.h>

#include <map>

#include "StelmarGUI/Support/MessageHook.h"

namespace {

unsigned useCount = 0;

// From each tooltip window to its view's window.
std::map<HWND, HWND>& GetViews() {
  static std::map<HWND, HWND> views;
  return views;
}

void OnMouseMessage(MSG& message) {
  for (const auto& [tooltip, view] : GetViews()) {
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
    ++useCount;
  }
}

void RemoveTooltipRelayHook() {
  if (useCount > 1) {
    --useCount;
    return;
  }
  useCount = 0;
  Hook::Remove();
  GetViews().clear();
}

bool RegisterViewTooltip(HWND view, HWND tooltip) {
  return GetViews().emplace(tooltip, view).second;
}

bool UnregisterViewTooltip(HWND tooltip) { return GetViews().erase(tooltip) != 0; }
