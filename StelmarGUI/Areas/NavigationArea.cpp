/*
 * Runs a tree control and keeps a map from its item handles to entries that name a view. Adding
 * and deleting change the tree and the map together. A selection, by the user or by code, comes
 * back as a reflected notification; its item is looked up in the map and the view is activated
 * through the controller, while an item without an entry is ignored. A right click selects first
 * and then opens the context menu, whose choice returns as a command.
 */
#include "StelmarGUI/Areas/NavigationArea.h"

#include <windowsx.h>

#include <algorithm>
#include <utility>

#include "platform/com/Error.h"

namespace {

// Moves a point that lies on no monitor sideways into the work area of the nearest one.
POINT BringOntoMonitor(POINT point) {
  MONITORINFO monitor = {};
  monitor.cbSize = sizeof monitor;
  // Only x is changed: with a work area from 0 to 1920, 2000 becomes 1920. A point on a monitor
  // stays as it is.
  if (!MonitorFromPoint(point, MONITOR_DEFAULTTONULL) &&
      GetMonitorInfoW(MonitorFromPoint(point, MONITOR_DEFAULTTONEAREST), &monitor)) {
    point.x = std::clamp(point.x, monitor.rcWork.left, monitor.rcWork.right);
  }
  return point;
}

}  // namespace

void CNavigationArea::Create(HWND parent) {
  CreateHandle({.baseClass = WC_TREEVIEWW,
                .parent = parent,
                .style = WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | WS_CLIPCHILDREN | WS_TABSTOP |
                         TVS_HASBUTTONS | TVS_HASLINES | TVS_LINESATROOT | TVS_SHOWSELALWAYS});
}

void CNavigationArea::ExpandAll() {
  ExpandBelow(TVI_ROOT, TVE_EXPAND);
  // Expanding the items above can push the selected one out of sight.
  if (const HTREEITEM selected = GetSelectedItem()) {
    Send(TVM_ENSUREVISIBLE, 0, selected);
  }
}

void CNavigationArea::CollapseAll() { ExpandBelow(TVI_ROOT, TVE_COLLAPSE); }

// The entries go first, so that no view is activated while the selection hops from item to item.
void CNavigationArea::DeleteAllEntries() {
  entries_.clear();
  Send(TVM_DELETEITEM, 0, TVI_ROOT);
}

// Refuses an unknown item and one with children. The tree would delete the children too, and their
// entries would stay behind in the map with dead handles.
bool CNavigationArea::DeleteEntry(HTREEITEM item) {
  if (!entries_.contains(item) || GetRelative(item, TVGN_CHILD)) {
    return false;
  }
  entries_.erase(item);
  Send(TVM_DELETEITEM, 0, item);
  return true;
}

// Throws when the tree refuses the item. The pointer stays valid while other entries come and go,
// since a map does not move its elements; it ends with its own entry.
NavigationEntry* CNavigationArea::AddEntry(ViewId id, const _bstr_t& label, HTREEITEM parent,
                                           HTREEITEM insertAfter) {
  TVINSERTSTRUCTW insertion = {};
  insertion.hParent = parent;
  insertion.hInsertAfter = insertAfter;
  insertion.item.mask = TVIF_TEXT | TVIF_IMAGE | TVIF_SELECTEDIMAGE;
  insertion.item.pszText = const_cast<wchar_t*>(com::CStr(label));
  insertion.item.iImage = insertion.item.iSelectedImage = iconMapping_.Lookup(ViewState::Normal);
  const auto item = reinterpret_cast<HTREEITEM>(Send(TVM_INSERTITEMW, 0, &insertion));
  com::Check(item ? S_OK : E_FAIL);
  return &(entries_[item] = {id, item, ViewState::Normal, L""});
}

// Deletes everything below the item but not the item itself. Grandchildren go first, because
// DeleteEntry refuses an item that still has children.
void CNavigationArea::DeleteChildEntries(HTREEITEM item) {
  for (const HTREEITEM child : GetChildren(item)) {
    DeleteChildEntries(child);
    DeleteEntry(child);
  }
}

// When several entries share the tag, the first by handle is found, which need not be the first in
// the tree.
NavigationEntry* CNavigationArea::FindEntryByTag(const _bstr_t& tag) {
  const auto found = std::ranges::find_if(
      entries_, [&](const auto& entry) { return com::Equals(entry.second.tag, tag); });
  return found == entries_.end() ? nullptr : &found->second;
}

HTREEITEM CNavigationArea::FindItemByViewId(ViewId id) const {
  const auto found =
      std::ranges::find(entries_, id, [](const auto& entry) { return entry.second.viewId; });
  return found == entries_.end() ? nullptr : found->first;
}

NavigationEntry* CNavigationArea::GetEntry(HTREEITEM item) {
  const auto found = entries_.find(item);
  return found == entries_.end() ? nullptr : &found->second;
}

// Activates the view as well, since the tree reports this selection like a click. False means that
// no entry has the id or that the tree refused.
bool CNavigationArea::SelectViewEntry(ViewId id) {
  const HTREEITEM item = FindItemByViewId(id);
  return item && SelectItem(item);
}

void CNavigationArea::SetContextMenu(std::unique_ptr<INavigationMenu> menu) {
  // OnMessage and OnRightClick hold a pointer of their own while they use the menu, so the old one
  // lives until they are done.
  menu_ = std::move(menu);
}

ui::Result CNavigationArea::OnMessage(const ui::Message& message) {
  switch (message.id) {
    case WM_CREATE:
      CreateImageList();
      return {};
    case WM_DESTROY:
      entries_.clear();
      // Otherwise SetIconMode would take the same mode for no change in a new window and never
      // attach the image list.
      iconMode_ = IconMode::None;
      return {};
    case WM_COMMAND:
      if (const auto menu = menu_) {
        menu->OnCommand(LOWORD(message.wParam));
      }
      return 0;
    case WM_HELP:
      if (controller_) {
        controller_->ShowHelp(kHelpFromNavigationArea, message.As<HELPINFO>().dwContextId);
      }
      return TRUE;
    case DM_GETDEFID:  // The keyboard hook treats the tree as a dialog.
      return 1;
    default:
      return {};
  }
}

ui::Result CNavigationArea::OnReflected(const ui::Message& message) {
  if (message.IsNotification(TVN_SELCHANGEDW)) {
    const NavigationEntry* entry = GetEntry(message.As<NMTREEVIEWW>().itemNew.hItem);
    if (entry && controller_) {
      controller_->ActivateView(entry->viewId);
    }
    return 0;
  }
  return message.IsNotification(NM_RCLICK) ? ui::Result(OnRightClick()) : ui::Result();
}

// Answers whether a menu was shown.
bool CNavigationArea::OnRightClick() {
  const DWORD position = GetMessagePos();
  const POINT click = {GET_X_LPARAM(position), GET_Y_LPARAM(position)};
  TVHITTESTINFO hit = {click, 0, nullptr};
  // The message position is in screen coordinates, which the popup menu needs, while the hit test
  // wants client ones.
  ScreenToClient(Handle(), &hit.pt);
  // Selecting an item activates a view, and code that runs then may destroy this object. The test
  // for expiry therefore comes before any member is touched.
  const auto self = Watch();
  if (Send(TVM_HITTEST, 0, &hit)) {
    SelectItem(hit.hItem);
  }
  if (self.expired() || !menu_ || click.x < 0 || click.y < 0) {
    return false;
  }
  const auto menu = menu_;
  const POINT corner = BringOntoMonitor(click);
  // The call does not return the choice; it arrives as WM_COMMAND in OnMessage.
  TrackPopupMenu(menu->GetPopup(), TPM_RIGHTBUTTON, corner.x, corner.y, 0, Handle(), nullptr);
  return true;
}

HTREEITEM CNavigationArea::GetRelative(HTREEITEM item, UINT relation) const {
  return reinterpret_cast<HTREEITEM>(Send(TVM_GETNEXTITEM, relation, item));
}

// Collects the handles up front, so that a caller can delete the children without losing the way
// to the next sibling.
std::vector<HTREEITEM> CNavigationArea::GetChildren(HTREEITEM parent) const {
  std::vector<HTREEITEM> children;
  HTREEITEM child = parent == TVI_ROOT ? GetRootItem() : GetRelative(parent, TVGN_CHILD);
  for (; child; child = GetRelative(child, TVGN_NEXT)) {
    children.push_back(child);
  }
  return children;
}

void CNavigationArea::ExpandBelow(HTREEITEM parent, UINT action) {
  for (const HTREEITEM child : GetChildren(parent)) {
    // Collapsing a parent leaves the state of its children alone, so each level needs its own
    // message; otherwise they would reappear expanded.
    Send(TVM_EXPAND, action, child);
    ExpandBelow(child, action);
  }
}
