// Gives the areas of a parameter view the keyboard behaviour of a dialog, which the frame's message
// loop does not, and lets Tab move from one area to the next. The parameter views of a thread
// share one hook, which exists while any of their areas is registered.
#pragma once

#include <windows.h>

// Any address that is unique to one parameter view.
using KeyboardGroup = const void*;

// A group has the slots 0 to 4, which Tab visits in this order.
enum class AreaSlot : unsigned { Navigation = 0, View = 1, Actions = 2 };

// Replaces the window in the slot. False for a slot above 4 and when the hook cannot be installed.
bool RegisterAreaWindow(KeyboardGroup group, AreaSlot slot, HWND window);
void UnregisterAreaWindow(KeyboardGroup group, AreaSlot slot);
