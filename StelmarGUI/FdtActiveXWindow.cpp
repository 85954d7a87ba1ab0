// The window of CFdtActiveXImpl: its areas, their layout and their end.
#include <algorithm>
#include <utility>

#include "StelmarGUI/FdtActiveXImpl.h"
#include "StelmarGUI/Support/Icons.h"
#include "StelmarGUI/Support/TooltipRelayHook.h"
#include "platform/ui/WindowFunctions.h"

ui::Result CFdtActiveXImpl::OnMessage(const ui::Message& message) {
  switch (message.id) {
    case WM_INITDIALOG:
      OnInitDialog();
      return TRUE;
    case WM_SIZE:
      OnSize();
      return 0;
    case WM_DESTROY:
      OnDestroy();
      return {};
    case WM_ERASEBKGND:
      return TRUE;
    default:
      return message.IsNotification(TTN_GETDISPINFOW) ? OnToolTipText(message.As<NMTTDISPINFOW>())
                                                      : ui::Result();
  }
}

void CFdtActiveXImpl::OnInitDialog() {
  LoadIcons();
  controller_.SetKeyboardGroup(GetKeyboardGroup());
  controller_.SetSplitter(&splitter_);
  controller_.SetAreas({&actions_, &identification_, &status_, &toolbar_, &navigation_});
  navigation_.SetController(&controller_);
  actions_.SetController(&controller_);
  toolbar_.SetController(&controller_);
  CreateChildren();
  // The frame has bound the control before activating it, or is activating it once more.
  if (dtm_) {
    Start();
  }
}

void CFdtActiveXImpl::CreateChildren() {
  splitter_.CreateHandle(
      {.parent = GetHwnd(),
       .style = WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | WS_CLIPCHILDREN | WS_TABSTOP,
       .extendedStyle = WS_EX_CONTROLPARENT | WS_EX_CLIENTEDGE});
  navigation_.Create(splitter_.Handle());
  status_.Create(GetHwnd());
  status_.SetTextResource(texts_.get());
  toolbar_.Create(GetHwnd());
  ui::AddExtendedStyle(toolbar_.Handle(), WS_EX_CONTROLPARENT);
  toolbar_.SetTextResource(texts_.get());
  identification_.Create(GetHwnd());
  actions_.Create(GetHwnd());
  ui::AddExtendedStyle(actions_.Handle(), WS_EX_CONTROLPARENT);

  RegisterAreaWindow(GetKeyboardGroup(), AreaSlot::Actions, actions_.Handle());
  RegisterAreaWindow(GetKeyboardGroup(), AreaSlot::Navigation, navigation_.Handle());
  splitter_.SetPane(ui::Splitter::Pane::Left, navigation_.Handle());
  childrenCreated_ = true;
  PostMessageW(GetHwnd(), WM_SIZE, 0, 0);
}

void CFdtActiveXImpl::OnSize() {
  if (!childrenCreated_) {
    return;
  }
  const SIZE size = ui::GetClientSize(GetHwnd());
  // When there is too little room, the areas get it in this order.
  int splitterHeight = size.cy;
  const auto take = [&](int wanted) {
    const int height = std::min(wanted, splitterHeight);
    splitterHeight -= height;
    return height;
  };
  const int statusHeight = take(status_.GetHeight());
  const int toolbarHeight = take(toolbar_.IsVisible() ? toolbar_.GetHeight() : 0);
  const int actionsHeight = take(actions_.IsVisible() ? actions_.GetHeight() : 0);
  const int identificationHeight = take(identification_.GetHeight());

  int top = 0;
  const auto stack = [&](const ui::Window& area, int height) {
    ui::SetBounds(area.Handle(), ui::MakeRect(0, top, size.cx, height));
    top += height;
  };
  stack(identification_, identificationHeight);
  stack(toolbar_, toolbarHeight);
  stack(splitter_, splitterHeight);
  stack(actions_, actionsHeight);
  status_.Move(0, top, size.cx, statusHeight, true);
  ui::Repaint(GetHwnd());
  UpdateWindow(actions_.Handle());
}

void CFdtActiveXImpl::SetSplitterPosition() {
  const double ratio = controller_.GetNavigationAreaWidthRatio();
  splitter_.SetBarPosition(ratio != 0 ? static_cast<int>(ratio * ui::GetClientSize(GetHwnd()).cx)
                                      : controller_.GetNavigationAreaWidth());
}

LRESULT CFdtActiveXImpl::OnToolTipText(NMTTDISPINFOW& request) {
  return toolbar_.Handle()
             ? toolbar_.GetToolTipText(static_cast<ActionId>(request.hdr.idFrom), request)
             : 0;
}

void CFdtActiveXImpl::OnDestroy() {
  childrenCreated_ = false;
  UnregisterAreaWindow(GetKeyboardGroup(), AreaSlot::Actions);
  UnregisterAreaWindow(GetKeyboardGroup(), AreaSlot::Navigation);
  controller_.Shutdown();
  ReleaseIcons();
  // A control that never started has no use of the hook to give back.
  if (std::exchange(usesTooltipRelay_, false)) {
    RemoveTooltipRelayHook();
  }
}
