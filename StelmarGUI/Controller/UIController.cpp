#include "StelmarGUI/Controller/UIController.h"

#include <ranges>
#include <utility>

#include "StelmarGUI/Areas/ActionArea.h"
#include "StelmarGUI/Areas/IdentificationArea.h"
#include "StelmarGUI/Areas/NavigationArea.h"
#include "StelmarGUI/Areas/StatusArea.h"
#include "StelmarGUI/Areas/ToolbarArea.h"
#include "StelmarGUI/Controller/LayoutDescriptionParser.h"
#include "StelmarGUI/Interfaces/UIEventsImpl.h"
#include "StelmarGUI/Support/AutoFlag.h"
#include "StelmarGUI/Support/XmlUtilities.h"
#include "platform/ui/CallScope.h"
#include "platform/ui/WindowFunctions.h"

using Pane = ui::Splitter::Pane;

template <class Action>
void CUIController::ForEachView(Action action) {
  const ui::CallScope scope;
  for (auto entry = views_.begin(); entry != views_.end();) {
    const ViewId id = entry->first;
    action(id, *entry->second);
    entry = views_.upper_bound(id);
  }
}

void CUIController::OnUpdateUI(UpdateType type, const _bstr_t& text) {
  const ui::CallScope scope;
  if (type == UpdateType::DtmInfo) {
    ReadUserSituation(text);
  }
  const auto tell = [&](auto* receiver) {
    if (receiver) {
      receiver->OnUpdateUI(type, text);
    }
  };
  tell(areas_.actions);
  tell(editModel_);
  tell(areas_.identification);
  tell(areas_.status);
  tell(areas_.toolbar);
  if (forwardUpdatesToViews_) {
    ForEachView([&](ViewId, IApplicationView& view) { tell(&view); });
  } else {
    tell(GetView(activeViewId_));
  }
}

void CUIController::Shutdown() {
  if (keyboardGroup_) {
    UnregisterAreaWindow(keyboardGroup_, AreaSlot::View);
  }
  ForEachView([&](ViewId id, IApplicationView&) { com::Attempt([&] { RemoveView(id); }); });
  splitter_ = nullptr;
  areas_ = {};
  editModel_ = nullptr;
}

IApplicationView* CUIController::FindViewByWindow(HWND window) const {
  for (const auto& [id, view] : std::views::reverse(views_)) {
    if (view->GetWindow() == window) {
      return view.get();
    }
  }
  return nullptr;
}

bool CUIController::DispatchEvent(const CUIEventBase& event) {
  const ui::CallScope scope;
  const CAutoFlag busy(busy_);
  return editModel_ && editModel_->DispatchEvent(event);
}

void CUIController::ActivateView(ViewId id) {
  const ui::CallScope scope;
  if (splitter_ && editModel_ && !GetView(id)) {
    editModel_->DispatchEvent(CViewRequestEventImpl(id));
  }
  if (!splitter_ || !GetView(id)) {
    return;
  }
  // Hiding takes the focus from a field, whose commit reaches the DTM.
  HideShownView();
  IApplicationView* view = GetView(id);
  if (!splitter_ || !view || !IsWindow(view->GetWindow())) {
    return;
  }
  splitter_->SetPane(Pane::Right, view->GetWindow());
  ui::Show(view->GetWindow(), true);
  if (keyboardGroup_) {
    RegisterAreaWindow(keyboardGroup_, AreaSlot::View, view->GetWindow());
  }
  activeViewId_ = id;
  view->Activate();
  DispatchEvent(CViewActivatedEventImpl(activeViewId_));
}

void CUIController::SetViewData(ViewId id, const _bstr_t& data) {
  if (IApplicationView* view = GetView(id)) {
    view->SetData(data);
  }
}

void CUIController::ParseLayoutDescription(const _bstr_t& layout) {
  if (!com::IsEmpty(layout) && areas_.navigation) {
    CLayoutDescriptionParser parser;
    parser.Init(GetSplitterWindow(), this, areas_.navigation);
    parser.Parse(layout);
  }
}

bool CUIController::AddView(ViewId id, std::unique_ptr<IApplicationView> view) {
  return view && views_.try_emplace(id, std::move(view)).second;
}

void CUIController::RemoveAllViews() {
  ForEachView([&](ViewId id, IApplicationView&) { RemoveView(id); });
}

void CUIController::DestroyView(std::unique_ptr<IApplicationView> view) {
  if (!view) {
    return;
  }
  // One of the view's controls may be in the middle of the commit that led here.
  const std::shared_ptr<IApplicationView> retired = std::move(view);
  ui::CallScope::Keep(retired);
  if (retired->IsActive()) {
    com::Attempt([&] { retired->Deactivate(); });
  }
  if (splitter_ && splitter_->GetPane(Pane::Right) == retired->GetWindow()) {
    splitter_->SetPane(Pane::Right, nullptr);
  }
  DestroyWindow(retired->GetWindow());
}

void CUIController::RemoveView(ViewId id) {
  if (auto entry = views_.extract(id)) {
    DestroyView(std::move(entry.mapped()));
  }
}

IIdentificationArea* CUIController::GetIdentificationArea() const { return areas_.identification; }

IActionArea* CUIController::GetActionArea() const { return areas_.actions; }

IStatusArea* CUIController::GetStatusArea() const { return areas_.status; }

IToolbarArea* CUIController::GetToolbarArea() const { return areas_.toolbar; }

INavigationArea* CUIController::GetNavigationArea() const { return areas_.navigation; }

IApplicationView* CUIController::GetView(ViewId id) const {
  const auto found = views_.find(id);
  return found == views_.end() ? nullptr : found->second.get();
}

void CUIController::SetActionAreaHidden(bool hidden) {
  if (CActionArea* actions = areas_.actions) {
    ui::Show(actions->Handle(), !hidden);
    actions->SetVisible(!hidden);
    RequestLayout();
  }
}

void CUIController::SetToolbarHidden(bool hidden) {
  if (areas_.toolbar) {
    areas_.toolbar->SetVisible(!hidden);
    RequestLayout();
  }
}

void CUIController::SetNavigationAreaHidden(bool hidden) {
  if (!editModel_ || !splitter_) {
    return;
  }
  if (hidden) {
    ui::Show(splitter_->GetPane(Pane::Right), true);
    splitter_->SetDefaultPane(Pane::Right);
  }
  splitter_->SetRightPaneAlone(hidden);
  ui::Show(splitter_->GetPane(Pane::Left), !hidden);
}

void CUIController::ShowHelp(int sourceId, int helpContextId) {
  if (editModel_) {
    editModel_->OnHelp(sourceId, helpContextId);
  }
}

void CUIController::SetUserLevel(const _bstr_t& level) {
  if (!com::Equals(level, userLevel_)) {
    userLevel_ = level;
    RefreshAllViews();
  }
}

void CUIController::RefreshAllViews() {
  ForEachView([](ViewId, IApplicationView& view) { view.RefreshControls(); });
}

void CUIController::OnViewStateChanged(ViewId id) {
  if (areas_.navigation) {
    areas_.navigation->UpdateViewStateIcon(id);
  }
  if (editModel_) {
    editModel_->OnViewStateChanged(id);
  }
}

void CUIController::HideShownView() {
  if (const HWND window = splitter_->GetPane(Pane::Right)) {
    if (IApplicationView* view = FindViewByWindow(window)) {
      view->Deactivate();
    }
    ui::Show(window, false);
  }
}

void CUIController::ReadUserSituation(const _bstr_t& dtmInfo) {
  const xml::Document document = LoadXmlDocument(dtmInfo);
  if (!document) {
    return;
  }
  const _bstr_t privateDialog = GetXmlAttribute(document, L"//@isPrivateDialogEnabled");
  if (!com::IsEmpty(privateDialog)) {
    privateDialogEnabled_ = privateDialog == L"1";
  }
  const _bstr_t level = GetXmlAttribute(document, L"//@userLevel");
  if (!com::IsEmpty(level)) {
    SetUserLevel(level);
  }
}

void CUIController::RequestLayout() const {
  if (const HWND control = GetParent(GetSplitterWindow())) {
    PostMessageW(control, WM_SIZE, 0, 0);
  }
}
