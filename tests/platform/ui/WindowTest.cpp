/*
 * Tests the ui classes on real windows that stay hidden. TestWindow hands its messages to handlers
 * that a test can swap at run time, where an empty ui::Result leaves a message unhandled. The
 * dialog and the splitter are driven by sent messages and judged by where their child windows end
 * up. Messages are sent, not posted, so no message loop is needed.
 */
#include <functional>
#include <stdexcept>

#include "platform/ui/CallScope.h"
#include "platform/ui/ScrollingDialog.h"
#include "platform/ui/Splitter.h"
#include "platform/ui/Window.h"
#include "platform/ui/WindowFunctions.h"
#include "tests/support/Testing.h"

namespace {

using Handler = std::function<ui::Result(const ui::Message&)>;

// Runs a copy of each handler, which may delete the window.
struct TestWindow : ui::Window {
  ui::Result OnMessage(const ui::Message& message) override { return Run(onMessage, message); }
  ui::Result OnReflected(const ui::Message& message) override { return Run(onReflected, message); }
  static ui::Result Run(Handler handler, const ui::Message& message) {
    return handler ? handler(message) : ui::Result();
  }

  Handler onMessage;
  Handler onReflected;
};

TEST(Window, ExceptionFallsBackToTheDefaultHandlingOrFailsTheCreation) {
  TestWindow edit;
  edit.CreateHandle({.baseClass = WC_EDITW, .style = WS_POPUP});
  edit.onMessage = [](const ui::Message&) -> ui::Result { throw std::runtime_error("handler"); };
  // The handler throws for this message, yet the edit control's own procedure still gets it and
  // stores the text.
  EXPECT_TRUE(ui::SetText(edit.Handle(), L"kept"));
  // The length of "kept".
  EXPECT_EQ(edit.Send(EM_LINELENGTH), 4);

  // The handler is still set and throws while the new window is being created, so the creation
  // fails and leaves no handle.
  EXPECT_COM_ERROR(edit.CreateHandle({.baseClass = WC_EDITW, .style = WS_POPUP}), E_FAIL);
  EXPECT_FALSE(edit.Handle());
}

TEST(Window, MayBeDeletedFromInsideItsOwnMessage) {
  for (const UINT id : {WM_SETTEXT, WM_DESTROY}) {
    auto edit = std::make_unique<TestWindow>();
    edit->CreateHandle({.baseClass = WC_EDITW, .style = WS_POPUP});
    // The handle and the watch are taken now because edit may be gone once a message has been
    // sent.
    const HWND window = edit->Handle();
    const std::weak_ptr<void> watch = edit->Watch();
    edit->onMessage = [&](const ui::Message& message) {
      if (message.id == id) {
        edit.reset();
      }
      return ui::Result();
    };
    ui::SetText(window, L"text");
    // Brings on WM_DESTROY for the second round; in the first, SetText has already led to the
    // deletion.
    DestroyWindow(window);
    EXPECT_TRUE(watch.expired());
    EXPECT_FALSE(IsWindow(window));
  }
}

TEST(Window, ReflectsWhatItLeavesUnhandledAndOutlivesItsHandle) {
  TestWindow parent;
  TestWindow button;
  parent.CreateHandle({.style = WS_POPUP});
  button.CreateHandle({.baseClass = WC_BUTTONW, .parent = parent.Handle(), .style = WS_CHILD});
  button.onReflected = [](const ui::Message& message) {
    return message.IsCommand(BN_CLICKED) ? ui::Result(7) : ui::Result();
  };
  // BN_CLICKED is 0, so a zero wParam is a click. The parent has no handler, and the message goes
  // back to the button, which answers 7.
  EXPECT_EQ(parent.Send(WM_COMMAND, 0, button.Handle()), 7);
  parent.onMessage = [](const ui::Message& message) {
    return message.id == WM_COMMAND ? ui::Result(8) : ui::Result();
  };
  // Once the parent handles the command itself, its 8 wins and the button is not asked.
  EXPECT_EQ(parent.Send(WM_COMMAND, 0, button.Handle()), 8);

  // Windows destroys child windows with their parent; the button object lives on and must forget
  // its handle.
  parent.DestroyHandle();
  EXPECT_FALSE(button.Handle());
}

TEST(CallScope, KeepsObjectsUntilTheOutermostScopeEnds) {
  auto object = std::make_shared<int>();
  const std::weak_ptr<int> watch = object;
  {
    const ui::CallScope outer;
    {
      const ui::CallScope inner;
      // Moved in, so the scope holds the last reference and watch shows when it lets go.
      ui::CallScope::Keep(std::move(object));
    }
    EXPECT_FALSE(watch.expired());
  }
  EXPECT_TRUE(watch.expired());
}

// The window stays hidden, as a view is while it is resized for its next activation.
TEST(ScrollingDialog, MovesItsChildrenWithinTheContent) {
  ui::ScrollingDialog view;
  ui::Window child;
  view.CreateHandle({.bounds = {0, 0, 200, 200}, .style = WS_POPUP});
  child.CreateHandle({.parent = view.Handle(), .bounds = {0, 0, 195, 500}, .style = WS_CHILD});
  // A width of 195 would fit into 200, but the height of 500 needs a vertical bar. That bar takes
  // more than the spare 5, so a horizontal one is needed too.
  view.SetContentSize({195, 500});
  EXPECT_TRUE(ui::HasStyle(view.Handle(), WS_HSCROLL)) << "the other bar took its room";

  view.Send(WM_VSCROLL, SB_BOTTOM);
  // Already at the bottom, so one more line must not move the content further.
  view.Send(WM_VSCROLL, SB_LINEDOWN);
  view.Send(WM_HSCROLL, SB_PAGERIGHT);
  const RECT bounds = ui::GetBounds(child.Handle());
  EXPECT_EQ(bounds.bottom, ui::GetClientSize(view.Handle()).cy);
  EXPECT_EQ(bounds.right, ui::GetClientSize(view.Handle()).cx);
  // A positive wheel delta scrolls up, which moves the child down.
  view.Send(WM_MOUSEWHEEL, MAKEWPARAM(0, WHEEL_DELTA));
  EXPECT_GT(ui::GetBounds(child.Handle()).top, bounds.top);

  // The content now fits exactly. Both bars go, and the child must return from its scrolled
  // position to the origin.
  ui::SetBounds(view.Handle(), {0, 0, 195, 500});
  EXPECT_FALSE(ui::HasStyle(view.Handle(), WS_HSCROLL | WS_VSCROLL));
  EXPECT_EQ(ui::GetBounds(child.Handle()).top, 0);
  EXPECT_EQ(ui::GetBounds(child.Handle()).left, 0);
}

TEST(Splitter, KeepsTheBarInsideAndItsProportion) {
  constexpr int kBar = ui::Splitter::kBarWidth;
  ui::Splitter splitter;
  ui::Window right;
  splitter.CreateHandle({.bounds = {0, 0, 400 + kBar, 100}, .style = WS_POPUP});
  right.CreateHandle({.parent = splitter.Handle(), .style = WS_CHILD});
  splitter.SetPane(ui::Splitter::Pane::Right, right.Handle());
  // The right pane starts where the bar ends, so the bar's position follows from the pane's left
  // edge.
  const auto position = [&] { return ui::GetBounds(right.Handle()).left - kBar; };

  // The panes share 400. Asking for -1 centres the bar at 200, 999 is cut to 400 and -5 raised to
  // 0.
  for (const auto& [asked, expected] : {std::pair(-1, 200), {999, 400}, {-5, 0}, {100, 100}}) {
    splitter.SetBarPosition(asked);
    EXPECT_EQ(position(), expected);
  }
  // At no size the proportion must not be lost: 100 of 400 is a quarter, which gives 200 of 800
  // afterwards.
  ui::SetBounds(splitter.Handle(), {});
  ui::SetBounds(splitter.Handle(), {0, 0, 800 + kBar, 100});
  EXPECT_EQ(position(), 200);

  // The bar begins at 200, so the press lands on it and starts a drag.
  splitter.Send(WM_LBUTTONDOWN, 0, MAKELPARAM(200, 5));
  splitter.Send(WM_MOUSEMOVE, 0, MAKELPARAM(300, 5));
  // Windows tells the splitter that it has lost the capture, which ends the drag before the button
  // comes up.
  ReleaseCapture();
  splitter.Send(WM_LBUTTONUP, 0, MAKELPARAM(300, 5));
  EXPECT_EQ(position(), 200) << "a drag that loses the mouse is given up";
}

}  // namespace
