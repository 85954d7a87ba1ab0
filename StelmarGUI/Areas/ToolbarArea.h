// The row of small buttons below the header. Its parent has to be a ui::Window, which reflects the
// clicks, and passes the tooltips' requests on to GetToolTipText.
#pragma once

#include <vector>

#include "StelmarGUI/Interfaces/InternalUpdateUI.h"
#include "StelmarGUI/Interfaces/TextResource.h"
#include "StelmarGUI/Interfaces/ToolbarArea.h"
#include "StelmarGUI/Interfaces/UIController.h"
#include "StelmarGUI/Interfaces/WindowVisibility.h"
#include "platform/ui/Gdi.h"
#include "platform/ui/Window.h"

class CToolbarArea final : public ui::Window,
                           public IInternalUpdateUI,
                           public IToolbarArea,
                           public IWindowVisibility {
 public:
  ~CToolbarArea() override { DestroyHandle(); }

  void Create(HWND parent);
  void SetController(IUIController* controller) { controller_ = controller; }
  void SetTextResource(ITextResource* texts) { texts_ = texts; }
  // The height of one row of buttons.
  int GetHeight() const { return height_; }

  void OnUpdateUI(UpdateType, const _bstr_t&) override {}

  // Without a window, or without an image, no button is added.
  void AddButtonIcon(ActionId id, HICON icon, ButtonKind kind, const _bstr_t& tooltip) override;
  void AddButtonResource(ActionId id, UINT resourceId, ButtonKind kind,
                         const _bstr_t& tooltip) override;
  void AddButtonFile(ActionId id, const _bstr_t& path, ButtonKind kind,
                     const _bstr_t& tooltip) override;
  void DeleteButton(ActionId id) override;
  void EnableButton(ActionId id, bool enable) override;
  void AddSeparator() override;
  int GetToolTipText(ActionId id, NMTTDISPINFOW& request) override;

  void SetVisible(bool visible) override { visible_ = visible; }
  bool IsVisible() const override { return visible_; }

 private:
  ui::Result OnMessage(const ui::Message& message) override;
  ui::Result OnReflected(const ui::Message& message) override;
  void AddButtonBitmap(ActionId id, HBITMAP bitmap, ButtonKind kind, const _bstr_t& tooltip);
  void AddButton(ActionId id, int image, ButtonKind kind, const _bstr_t& tooltip);
  std::optional<TBBUTTON> FindButton(ActionId id) const;

  IUIController* controller_ = nullptr;
  ITextResource* texts_ = nullptr;
  ui::UniqueImageList images_;
  // A button's data is the index of its tooltip.
  std::vector<_bstr_t> tooltips_;
  // The tooltip window points at this text for as long as it shows it.
  _bstr_t shownTooltip_;
  int height_ = 0;
  bool visible_ = true;
};
