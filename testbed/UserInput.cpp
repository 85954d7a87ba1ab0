#include "testbed/UserInput.h"

#include <commctrl.h>

#include <algorithm>
#include <iterator>

#include "platform/ui/WindowFunctions.h"

namespace testbed {
namespace {

void SendKey(BYTE key, DWORD flags) {
  if (key) {
    keybd_event(key, MapVirtualKeyW(key, MAPVK_VK_TO_VSC), flags, 0);
  }
}

void MoveMouse(HWND window, POINT point) {
  ClientToScreen(window, &point);
  SetCursorPos(point.x, point.y);
}

void SendButton(DWORD flags) { mouse_event(flags, 0, 0, 0, 0); }

void CollectVisible(HWND parent, std::vector<HWND>& windows) {
  for (HWND child = GetWindow(parent, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
    if (IsWindowVisible(child)) {
      windows.push_back(child);
      CollectVisible(child, windows);
    }
  }
}

std::vector<HWND> FindVisible(HWND parent, const auto& matches) {
  std::vector<HWND> windows;
  CollectVisible(parent, windows);
  std::erase_if(windows, [&](HWND window) { return !matches(window); });
  return windows;
}

}  // namespace

void PumpPending() {
  MSG message;
  while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
}

void PressKey(BYTE key, BYTE modifier) {
  SendKey(modifier, 0);
  SendKey(key, 0);
  SendKey(key, KEYEVENTF_KEYUP);
  SendKey(modifier, KEYEVENTF_KEYUP);
  PumpPending();
}

void TypeText(com::TextView text) {
  constexpr int kNeedsShift = 0x100;
  for (const wchar_t character : text) {
    const SHORT key = VkKeyScanW(character);
    PressKey(LOBYTE(key), key & kNeedsShift ? VK_SHIFT : 0);
  }
}

void Click(HWND window) {
  const SIZE size = ui::GetClientSize(window);
  Click(window, {size.cx / 2, size.cy / 2});
}

// Both halves are queued first, because some controls wait for the second inside the first.
void Click(HWND window, POINT point) {
  MoveMouse(window, point);
  SendButton(MOUSEEVENTF_LEFTDOWN);
  SendButton(MOUSEEVENTF_LEFTUP);
  PumpPending();
}

void Drag(HWND window, POINT from, POINT to) {
  MoveMouse(window, from);
  SendButton(MOUSEEVENTF_LEFTDOWN);
  PumpPending();
  MoveMouse(window, to);
  PumpPending();
  SendButton(MOUSEEVENTF_LEFTUP);
  PumpPending();
}

void Hover(HWND window, POINT point) {
  MoveMouse(window, point);
  PumpPending();
}

void ReplaceText(HWND field, com::TextView text) {
  Click(field);
  PressKey(VK_HOME);
  PressKey(VK_END, VK_SHIFT);
  TypeText(text);
}

bool IsOfClass(HWND window, com::TextView className) {
  wchar_t name[MAX_PATH] = {};
  GetClassNameW(window, name, std::size(name));
  // A superclass is named after its base, behind a dot.
  const std::wstring_view full = name;
  return com::EqualsIgnoringCase(full.substr(full.rfind(L'.') + 1), className);
}

std::vector<HWND> FindControls(HWND parent, com::TextView className) {
  return FindVisible(parent, [&](HWND window) { return IsOfClass(window, className); });
}

HWND FindByText(HWND parent, com::TextView text) {
  const std::vector<HWND> found =
      FindVisible(parent, [&](HWND window) { return com::Equals(ui::GetText(window), text); });
  return found.empty() ? nullptr : found.front();
}

std::wstring GetStatusText(HWND parent, int pane) {
  wchar_t text[MAX_PATH] = {};
  SendMessageW(FindControls(parent, STATUSCLASSNAMEW).at(0), SB_GETTEXTW, pane,
               reinterpret_cast<LPARAM>(text));
  return text;
}

}  // namespace testbed
