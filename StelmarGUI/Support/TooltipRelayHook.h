// Hands the mouse messages of a view's controls to the view's tooltip window, which the frame's
// message loop does not. All parameter views share the hook, and the thread that it runs on.
#pragma once

#include <windows.h>

// Counted. The last removal also forgets every tooltip.
void InstallTooltipRelayHook();
void RemoveTooltipRelayHook();

// False when the tooltip is registered already, or is not registered.
bool RegisterViewTooltip(HWND view, HWND tooltip);
bool UnregisterViewTooltip(HWND tooltip);
