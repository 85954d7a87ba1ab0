#include "StelmarGUI/Support/KeyboardHook.h"

#include <algorithm>
#include <array>
#include <map>

#include "StelmarGUI/Support/MessageHook.h"
#include "StelmarGUI/Support/PerThread.h"
#include "platform/ui/WindowFunctions.h"

namespace {

constexpr unsigned kSlotCount = 5;
using Slots = std::array<HWND, kSlotCount>;
using Groups = std::map<KeyboardGroup, Slots>;

struct TabItems {
  HWND first;
  HWND last;
};

// An area without child windows, such as the tree, is its own tab item.
TabItems GetTabItems(HWND area) {
  if (!GetWindow(area, GW_CHILD)) {
    return {area, area};
  }
  const HWND first = GetNextDlgTabItem(area, nullptr, FALSE);
  const HWND last = first ? GetNextDlgTabItem(area, first, TRUE) : nullptr;
  return {first, last ? last : first};
}

bool IsTabStop(HWND item) {
  return IsWindowVisible(item) && IsWindowEnabled(item) && ui::HasStyle(item, WS_TABSTOP);
}

bool CanTakeFocus(HWND area) {
  if (!IsWindowVisible(area)) {
    return false;
  }
  const TabItems items = GetTabItems(area);
  return IsTabStop(items.first) || IsTabStop(items.last);
}

bool IsHeld(int key) { return GetKeyState(key) < 0; }

// Moves the focus to a neighbouring area when Tab leaves this one. Answers whether it did.
bool LeaveArea(const Slots& slots, unsigned slot) {
  const bool backwards = IsHeld(VK_SHIFT);
  const TabItems own = GetTabItems(slots[slot]);
  // The focus may be in a part of the item, as in an IP address. An area without any tab stop
  // would otherwise never give it up.
  if (CanTakeFocus(slots[slot]) && !ui::Contains(backwards ? own.first : own.last, GetFocus())) {
    return false;
  }
  for (unsigned distance = 1; distance < kSlotCount; ++distance) {
    const HWND area = slots[(slot + (backwards ? kSlotCount - distance : distance)) % kSlotCount];
    if (CanTakeFocus(area)) {
      // Losing the focus commits an edit, which may change or destroy the area.
      SetFocus(area);
      const TabItems items = GetTabItems(area);
      if (const HWND item = backwards ? items.last : items.first; IsWindow(item)) {
        SetFocus(item);
      }
      return true;
    }
  }
  return false;
}

void OnKeyMessage(MSG& message) {
  const bool isTab =
      message.message == WM_KEYDOWN && message.wParam == VK_TAB && !IsHeld(VK_CONTROL);
  // A copy, because a key may close or rebuild any view.
  const Groups groups = PerThread<Groups>::Get();
  for (const auto& [group, slots] : groups) {
    for (unsigned slot = 0; slot < kSlotCount; ++slot) {
      if (ui::Contains(slots[slot], message.hwnd) &&
          ((isTab && LeaveArea(slots, slot)) || IsDialogMessageW(slots[slot], &message))) {
        message = {nullptr, WM_NULL, 0, 0, message.time, message.pt};
        return;
      }
    }
  }
}

using Hook = MessageHook<OnKeyMessage, WM_KEYDOWN, WM_UNICHAR>;

}  // namespace

bool RegisterAreaWindow(KeyboardGroup group, AreaSlot slot, HWND window) {
  const auto index = static_cast<unsigned>(slot);
  if (index >= kSlotCount || !Hook::Install()) {
    return false;
  }
  PerThread<Groups>::Get()[group][index] = window;
  return true;
}

void UnregisterAreaWindow(KeyboardGroup group, AreaSlot slot) {
  const auto index = static_cast<unsigned>(slot);
  Groups& groups = PerThread<Groups>::Get();
  if (const auto found = groups.find(group); index < kSlotCount && found != groups.end()) {
    found->second[index] = nullptr;
    if (std::ranges::none_of(found->second, IsWindow)) {
      groups.erase(found);
    }
  }
  if (groups.empty()) {
    Hook::Remove();
    PerThread<Groups>::Forget();
  }
}
