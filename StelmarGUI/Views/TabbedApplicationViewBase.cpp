#include "StelmarGUI/Views/TabbedApplicationViewBase.h"

#include <algorithm>
#include <utility>

#include "StelmarGUI/Interfaces/UIController.h"
#include "StelmarGUI/Interfaces/UIEventsImpl.h"
#include "platform/ui/WindowFunctions.h"

// The windows may still call the view, so they go while it is whole.
CTabbedApplicationViewBase::~CTabbedApplicationViewBase() { DestroyHandle(); }

void CTabbedApplicationViewBase::AddPage(const _bstr_t& label,
                                         std::unique_ptr<IApplicationView> page) {
  tabs_.AddPage(label, std::move(page));
}

void CTabbedApplicationViewBase::Activate() {
  active_ = true;
  OnTabChanged(tabs_.GetCurrentPage(), nullptr);
}

void CTabbedApplicationViewBase::Deactivate() {
  active_ = false;
  OnTabChanged(nullptr, tabs_.GetCurrentPage());
}

void CTabbedApplicationViewBase::SetData(const _bstr_t& dataSet) {
  if (IApplicationView* page = tabs_.GetCurrentPage()) {
    page->SetData(dataSet);
  }
}

ViewState CTabbedApplicationViewBase::GetViewState() const {
  ViewState highest = ViewState::Normal;
  for (const auto& page : tabs_.GetPages()) {
    highest = std::max(highest, page->GetViewState());
  }
  return highest;
}

void CTabbedApplicationViewBase::OnUpdateUI(UpdateType type, const _bstr_t& text) {
  if (IApplicationView* page = tabs_.GetCurrentPage()) {
    page->OnUpdateUI(type, text);
  }
}

_bstr_t CTabbedApplicationViewBase::GetListOfControls() const {
  const IApplicationView* page = tabs_.GetCurrentPage();
  return page ? page->GetListOfControls() : _bstr_t(L"");
}

void CTabbedApplicationViewBase::RefreshControls() {
  const auto self = Watch();
  for (const auto& page : tabs_.GetPages()) {
    page->RefreshControls();
    if (self.expired()) {
      return;
    }
  }
}

void CTabbedApplicationViewBase::OnTabChanged(IApplicationView* newPage,
                                              IApplicationView* oldPage) {
  if (oldPage) {
    oldPage->Deactivate();
  }
  if (!newPage) {
    return;
  }
  newPage->Activate();
  if (controller_) {
    controller_->DispatchEvent(CViewActivatedEventImpl(newPage->GetViewId()));
  }
}

ui::Result CTabbedApplicationViewBase::OnMessage(const ui::Message& message) {
  switch (message.id) {
    case WM_INITDIALOG:
      tabs_.Create(Handle());
      [[fallthrough]];
    case WM_SIZE: {
      const SIZE client = ui::GetClientSize(Handle());
      SetWindowPos(tabs_.Handle(), nullptr, 0, 0, client.cx, client.cy,
                   SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOSENDCHANGING);
      return 0;
    }
    case WM_HELP:
      if (controller_) {
        controller_->ShowHelp(id_, message.As<HELPINFO>().dwContextId);
      }
      return TRUE;
    case WM_ERASEBKGND:  // The tab control covers the whole window.
    case WM_DESTROY:
      return 1;
    default:
      return {};
  }
}
