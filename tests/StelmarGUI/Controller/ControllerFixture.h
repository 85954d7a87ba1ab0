// A controller with real areas in a hidden window, and an edit model that writes down its events.
#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "StelmarGUI/Areas/ActionArea.h"
#include "StelmarGUI/Areas/NavigationArea.h"
#include "StelmarGUI/Areas/ToolbarArea.h"
#include "StelmarGUI/Controller/EditModelBase.h"
#include "StelmarGUI/Controller/UIController.h"
#include "platform/ui/WindowFunctions.h"
#include "tests/support/Testing.h"

using Lines = std::vector<std::string>;

// Answers true to each event, and can run a test's code in the middle of one through next.
struct RecordingEditModel : CEditModelBase {
  void InitializeUI() override {}
  bool IsEditable() const override { return true; }
  void OnUpdateUI(UpdateType, const _bstr_t&) override { Write("model updated"); }
  bool OnViewRequestEvent(const CViewRequestEvent& event) override {
    return Write("request " + std::to_string(event.GetViewId()));
  }
  bool OnViewActivatedEvent(const CViewActivatedEvent& event) override {
    return Write("activated " + std::to_string(event.GetViewId()));
  }
  bool OnTextDataSetEvent(const CTextDataSetEvent& event) override {
    return Write("text " + com::Narrow(event.GetText()));
  }

  // The action runs once, inside the next call.
  bool Write(const std::string& line) {
    // The line is written first, so it is kept even if the action throws, and lines caused by the
    // action follow it.
    lines.push_back(line);
    // Emptying next before the call keeps events raised by the action from running it again, and
    // the local copy keeps the function alive meanwhile.
    if (const auto action = std::exchange(next, nullptr)) {
      action();
    }
    return true;
  }

  Lines lines;
  std::function<void()> next;
};

class ControllerFixture : public testing::Test {
 protected:
  ControllerFixture() {
    // Without WS_VISIBLE the window stays hidden. Parents come first, since the splitter and the
    // tree need their handles.
    window_.CreateHandle({.bounds = {0, 0, 600, 400}, .style = WS_POPUP});
    splitter_.CreateHandle(
        {.parent = window_.Handle(), .bounds = {0, 0, 600, 400}, .style = WS_CHILD});
    tree_.Create(splitter_.Handle());
    tree_.SetController(&controller_);
    splitter_.SetPane(ui::Splitter::Pane::Left, tree_.Handle());
    controller_.SetKeyboardGroup(this);
    controller_.SetSplitter(&splitter_);
    controller_.SetAreas({.navigation = &tree_});
    controller_.SetEditModel(&model_);
  }
  // Shuts down while the model, the tree and the windows still exist.
  ~ControllerFixture() override { controller_.Shutdown(); }

  // Leaves the list empty, so that the next check sees only newer lines.
  Lines TakeLines() { return std::exchange(model_.lines, {}); }

  // Puts the two fragments into their sections without checking them, so a test can pass broken
  // XML.
  void Parse(const std::wstring& entries, const std::wstring& views) {
    controller_.ParseLayoutDescription(com::ToText(L"<Layout><NavigationArea>" + entries +
                                                   L"</NavigationArea><ApplicationArea>" + views +
                                                   L"</ApplicationArea></Layout>"));
  }

  // Ask again after a parse, because rebuilding a view replaces its window.
  HWND GetViewWindow(ViewId id) { return com::Require(controller_.GetView(id))->GetWindow(); }

  // With no control to start from, this gives the first one that the Tab key can reach.
  static HWND FindField(HWND view) { return GetNextDlgTabItem(view, nullptr, FALSE); }

  // Members are destroyed from the last to the first, so the controller goes before everything it
  // has pointers to. Keep controller_ at the end.
  ui::Window window_;
  ui::Splitter splitter_;
  CNavigationArea tree_;
  RecordingEditModel model_;
  CUIController controller_;
};
