// The navigation tree, whose items each name the view that they show.
#pragma once

#include <windows.h>

#include <commctrl.h>

#include <memory>

#include "StelmarGUI/Interfaces/Icon.h"
#include "StelmarGUI/Interfaces/Types.h"
#include "platform/com/Text.h"

// What the area keeps for an item. It lives as long as the item.
struct NavigationEntry {
  ViewId viewId = 0;
  HTREEITEM item = nullptr;
  ViewState state = ViewState::Normal;
  _bstr_t tag;
};

// Where the state icons of the items come from.
enum class IconMode { None = 0, SetFromOutside = 1, ComputedFromViews = 2 };

// A popup menu for the tree, with what its commands do.
class INavigationMenu {
 public:
  virtual ~INavigationMenu() = default;
  virtual HMENU GetPopup() const = 0;
  virtual void OnCommand(UINT commandId) = 0;
};

class INavigationArea {
 public:
  virtual ~INavigationArea() = default;
  virtual void ExpandAll() = 0;
  virtual void CollapseAll() = 0;
  virtual void SetIconMode(IconMode mode) = 0;
  virtual void UpdateViewStateIcon(ViewId id) = 0;
  virtual void DeleteAllEntries() = 0;
  // Refuses an item that has children.
  virtual bool DeleteEntry(HTREEITEM item) = 0;
  // Never null: an item that cannot be inserted raises an error.
  virtual NavigationEntry* AddEntry(ViewId id, const _bstr_t& label, HTREEITEM parent,
                                    HTREEITEM insertAfter) = 0;
  virtual void DeleteChildEntries(HTREEITEM item) = 0;
  // Each is null when there is none.
  virtual NavigationEntry* FindEntryByTag(const _bstr_t& tag) = 0;
  virtual HTREEITEM FindItemByViewId(ViewId id) const = 0;
  virtual NavigationEntry* GetEntry(HTREEITEM item) = 0;
  // Selecting an item activates its view.
  virtual bool SelectViewEntry(ViewId id) = 0;
  virtual ViewState GetHighestEntryState() const = 0;
  // Takes the states from the ApplicationView elements of an XML text.
  virtual void UpdateViewStates(const _bstr_t& text) = 0;
  virtual void ResetStateIcons() = 0;
  virtual void SetStateIcon(ViewState state, Icon icon) = 0;
  virtual void SetContextMenu(std::unique_ptr<INavigationMenu> menu) = 0;
};
