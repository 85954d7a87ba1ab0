// Hands the mouse messages of a view's controls to the view's tooltip window, which the frame's
// message loop does not. The parameter views of a thread share one hook.
#pragma once

#include <windows.h>

// Counted for each thread. Its last removal also forgets its tooltips.
void InstallTooltipRelayHook();
void RemoveTooltipRelayHook();

// False when the tooltip is registered already, or is not registered.
bool RegisterViewTooltip(HWND view, HWND tooltip);
bool UnregisterViewTooltip(HWND tooltip);
