#include <functional>
#include <thread>

#include "StelmarGUI/Support/KeyboardHook.h"
#include "StelmarGUI/Support/MessageHook.h"
#include "StelmarGUI/Support/TooltipRelayHook.h"
#include "platform/ui/Window.h"
#include "tests/support/Testing.h"

namespace {

struct Listener : ui::Window {
  explicit Listener(HWND parent = nullptr) {
    CreateHandle({.parent = parent, .style = parent ? DWORD{WS_CHILD} : WS_POPUP});
  }

  ui::Result OnMessage(const ui::Message& message) override {
    relayed += message.id == TTM_RELAYEVENT;
    if (message.id == WM_KEYUP && onKey) {
      onKey();
    }
    return {};
  }

  int relayed = 0;
  std::function<void()> onKey;
};

// Takes a message through the thread's queue. Answers whether a hook neutralised it.
bool IsSwallowed(const ui::Window& window, UINT id) {
  PostMessageW(window.Handle(), id, VK_F9, 0);
  MSG message = {};
  EXPECT_TRUE(PeekMessageW(&message, nullptr, id, id, PM_REMOVE));
  return message.message == WM_NULL && !message.hwnd;
}

TEST(KeyboardHook, HandlesTheKeysOfRegisteredAreasOnly) {
  Listener area;
  Listener field(area.Handle());
  Listener stranger;
  int keys = 0;
  field.onKey = [&] { ++keys; };
  EXPECT_FALSE(RegisterAreaWindow(&area, AreaSlot{5}, area.Handle()));
  EXPECT_FALSE(IsSwallowed(field, WM_KEYUP));

  for (int round = 1; round <= 2; ++round) {
    EXPECT_TRUE(RegisterAreaWindow(&area, AreaSlot{4}, area.Handle()));
    UnregisterAreaWindow(&stranger, AreaSlot{4});
    EXPECT_TRUE(IsSwallowed(field, WM_KEYUP));
    EXPECT_FALSE(IsSwallowed(field, WM_SYSCOMMAND));
    EXPECT_FALSE(IsSwallowed(stranger, WM_KEYUP));
    UnregisterAreaWindow(&area, AreaSlot{4});
    EXPECT_FALSE(IsSwallowed(field, WM_KEYUP));
    EXPECT_EQ(keys, round);
  }
}

TEST(KeyboardHook, SurvivesAKeyThatClosesEveryArea) {
  Listener areas[2];
  for (Listener& area : areas) {
    RegisterAreaWindow(&area, AreaSlot::View, area.Handle());
  }
  areas[0].onKey = [&] {
    for (Listener& area : areas) {
      UnregisterAreaWindow(&area, AreaSlot::View);
      area.DestroyHandle();
    }
    throw std::runtime_error("and then fails");
  };
  EXPECT_TRUE(IsSwallowed(areas[0], WM_KEYUP));
  EXPECT_FALSE(areas[1].Handle());
}

TEST(TooltipRelayHook, RelaysTheMouseOfAViewsControlsWhileItHasAUser) {
  Listener view;
  Listener control(view.Handle());
  Listener tooltip;
  const auto isRelayed = [&](const ui::Window& window) {
    EXPECT_FALSE(IsSwallowed(window, WM_RBUTTONUP));
    return std::exchange(tooltip.relayed, 0) == 1;
  };
  InstallTooltipRelayHook();
  InstallTooltipRelayHook();
  EXPECT_TRUE(RegisterViewTooltip(view.Handle(), tooltip.Handle()));
  EXPECT_FALSE(RegisterViewTooltip(view.Handle(), tooltip.Handle()));
  EXPECT_TRUE(isRelayed(control));
  EXPECT_FALSE(isRelayed(view));

  RemoveTooltipRelayHook();
  EXPECT_TRUE(isRelayed(control));
  RemoveTooltipRelayHook();
  EXPECT_FALSE(isRelayed(control));
  EXPECT_FALSE(UnregisterViewTooltip(tooltip.Handle()));
}

void SwallowAndFail(MSG& message) {
  message = {};
  throw std::runtime_error("fails");
}

TEST(Hooks, LetNoExceptionThrough) {
  using Hook = MessageHook<SwallowAndFail, WM_KEYUP, WM_KEYUP>;
  ASSERT_TRUE(Hook::Install());
  EXPECT_TRUE(IsSwallowed(Listener(), WM_KEYUP));
  Hook::Remove();
}

TEST(Hooks, ServeEachThreadByItself) {
  const auto showView = [](const std::function<void()>& meanwhile) {
    Listener view;
    Listener control(view.Handle());
    Listener tooltip;
    RegisterAreaWindow(&view, AreaSlot::View, view.Handle());
    InstallTooltipRelayHook();
    RegisterViewTooltip(view.Handle(), tooltip.Handle());
    meanwhile();
    EXPECT_TRUE(IsSwallowed(control, WM_KEYUP));
    EXPECT_FALSE(IsSwallowed(control, WM_RBUTTONUP));
    EXPECT_EQ(tooltip.relayed, 1);
    UnregisterAreaWindow(&view, AreaSlot::View);
    RemoveTooltipRelayHook();
  };
  showView([&] { std::thread(showView, [] {}).join(); });
}

}  // namespace
