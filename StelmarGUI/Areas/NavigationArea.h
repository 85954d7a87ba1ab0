// The tree in the splitter's left pane; selecting an item activates the view that it names. Its
// parent has to be a ui::Window, which reflects the tree's notifications.
#pragma once

#include <map>
#include <memory>
#include <vector>

#include "StelmarGUI/Areas/IconMapping.h"
#include "StelmarGUI/Interfaces/InternalUpdateUI.h"
#include "StelmarGUI/Interfaces/NavigationArea.h"
#include "StelmarGUI/Interfaces/UIController.h"
#include "platform/ui/Gdi.h"
#include "platform/ui/Window.h"

class CNavigationArea final : public ui::Window, public IInternalUpdateUI, public INavigationArea {
 public:
  ~CNavigationArea() override { DestroyHandle(); }

  // Call it after LoadIcons: the tree takes its state icons now.
  void Create(HWND parent);
  void SetController(IUIController* controller) { controller_ = controller; }

  // Each is null when there is none.
  HTREEITEM GetRootItem() const { return GetRelative(nullptr, TVGN_ROOT); }
  HTREEITEM GetSelectedItem() const { return GetRelative(nullptr, TVGN_CARET); }
  bool SelectItem(HTREEITEM item) { return Send(TVM_SELECTITEM, TVGN_CARET, item); }

  void OnUpdateUI(UpdateType, const _bstr_t&) override {}

  void ExpandAll() override;
  void CollapseAll() override;
  void DeleteAllEntries() override;
  bool DeleteEntry(HTREEITEM item) override;
  NavigationEntry* AddEntry(ViewId id, const _bstr_t& label, HTREEITEM parent,
                            HTREEITEM insertAfter) override;
  NavigationEntry* AddEntryForward(ViewId id, const _bstr_t& label, HTREEITEM parent,
                                   HTREEITEM insertAfter) {
    return AddEntry(id, label, parent, insertAfter);
  }
  void DeleteChildEntries(HTREEITEM item) override;
  NavigationEntry* FindEntryByTag(const _bstr_t& tag) override;
  HTREEITEM FindItemByViewId(ViewId id) const override;
  NavigationEntry* GetEntry(HTREEITEM item) override;
  bool SelectViewEntry(ViewId id) override;
  void SetContextMenu(std::unique_ptr<INavigationMenu> menu) override;

  // The state icons, in NavigationAreaStates.cpp.
  void SetIconMode(IconMode mode) override;
  void UpdateViewStateIcon(ViewId id) override;
  ViewState GetHighestEntryState() const override;
  void UpdateViewStates(const _bstr_t& text) override;
  void SetViewEntryState(ViewId id, ViewState state);
  void ResetStateIcons() override;
  void SetStateIcon(ViewState state, Icon icon) override;

 private:
  ui::Result OnMessage(const ui::Message& message) override;
  ui::Result OnReflected(const ui::Message& message) override;
  bool OnRightClick();

  HTREEITEM GetRelative(HTREEITEM item, UINT relation) const;
  std::vector<HTREEITEM> GetChildren(HTREEITEM parent) const;
  void ExpandBelow(HTREEITEM parent, UINT action);

  void CreateImageList();
  void ShowState(HTREEITEM item, ViewState state);
  ViewState Recompute(HTREEITEM item);
  ViewState RecomputeChildren(HTREEITEM parent);

  IUIController* controller_ = nullptr;
  std::map<HTREEITEM, NavigationEntry> entries_;
  // Shared with a command that is running, which may replace the menu.
  std::shared_ptr<INavigationMenu> menu_;
  IconMode iconMode_ = IconMode::None;
  ui::UniqueImageList images_;
  CIconMapping iconMapping_;
};
