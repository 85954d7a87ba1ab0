// A parent window for areas and views. It stays hidden, so that no other test takes the focus from
// it.
#pragma once

#include <array>
#include <vector>

#include "platform/ui/Window.h"
#include "platform/ui/WindowFunctions.h"
#include "tests/StelmarGUI/FakeController.h"
#include "tests/support/Testing.h"

class HostFixture : public testing::Test {
 protected:
  using Lines = FakeController::Lines;
  // x, y, width and height.
  using Box = std::array<LONG, 4>;

  HostFixture() { host_.CreateHandle({.bounds = {0, 0, 800, 600}, .style = WS_POPUP}); }

  static Box BoxOf(HWND window) {
    const RECT bounds = ui::GetBounds(window);
    return {bounds.left, bounds.top, ui::Width(bounds), ui::Height(bounds)};
  }

  static std::vector<HWND> ChildrenOf(HWND parent) {
    std::vector<HWND> children;
    for (HWND child = GetWindow(parent, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
      children.push_back(child);
    }
    return children;
  }

  static void AskForHelp(HWND window, DWORD contextId) {
    HELPINFO request = {};
    request.dwContextId = contextId;
    SendMessageW(window, WM_HELP, 0, reinterpret_cast<LPARAM>(&request));
  }

  // Sends the control's parent a notification, as the control does.
  static void Notify(HWND control, UINT code) {
    NMHDR header = {control, 0, code};
    SendMessageW(GetParent(control), WM_NOTIFY, 0, reinterpret_cast<LPARAM>(&header));
  }

  FakeController controller_;
  ui::Window host_;
};
