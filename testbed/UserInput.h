// Plays the user: real key and mouse input for the foreground window, which has to belong to the
// calling thread. Each function returns once the thread has handled the input.
#pragma once

#include <windows.h>

#include <vector>

#include "platform/com/Text.h"

namespace testbed {

// Handles every message that is waiting, painting included.
void PumpPending();

// The modifier, such as VK_SHIFT, is held meanwhile.
void PressKey(BYTE key, BYTE modifier = 0);
void TypeText(com::TextView text);

// Points are in the window's client coordinates; without one, the click goes to its middle.
void Click(HWND window);
void Click(HWND window, POINT point);
void Drag(HWND window, POINT from, POINT to);
// Moves the mouse there, and leaves it.
void Hover(HWND window, POINT point);

// Clicks into a field, selects what it holds and types over that.
void ReplaceText(HWND field, com::TextView text);

// Whether the window is of a control class or a superclass of it.
bool IsOfClass(HWND window, com::TextView className);

// The visible windows inside the parent that are of a control class or a superclass of it, depth
// first; and the first visible one with a text, or null.
std::vector<HWND> FindControls(HWND parent, com::TextView className);
HWND FindByText(HWND parent, com::TextView text);

// What a pane of the status bar inside the parent says.
std::wstring GetStatusText(HWND parent, int pane);

}  // namespace testbed
