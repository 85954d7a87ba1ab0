// The strip of push buttons above the status bar, with an optional logo at its left end.
#pragma once

#include <vector>

#include "StelmarGUI/Areas/Logo.h"
#include "StelmarGUI/Interfaces/ActionArea.h"
#include "StelmarGUI/Interfaces/InternalUpdateUI.h"
#include "StelmarGUI/Interfaces/UIController.h"
#include "StelmarGUI/Interfaces/WindowVisibility.h"
#include "platform/ui/Dialog.h"

class CActionArea final : public ui::Dialog,
                          public IInternalUpdateUI,
                          public IActionArea,
                          public IWindowVisibility {
 public:
  void Create(HWND parent);
  void SetController(IUIController* controller) { controller_ = controller; }
  // The height that the dialog template gave the window.
  int GetHeight() const { return height_; }

  void OnUpdateUI(UpdateType, const _bstr_t&) override {}

  void EnableButton(ActionId id, bool enable) override;
  void EnableAllButtons(bool enable) override;
  bool AddButtonSized(ActionId id, const _bstr_t& text, Placement placement,
                      const RECT& bounds) override;
  bool AddButton(ActionId id, const _bstr_t& text, Placement placement) override;
  bool RemoveButton(ActionId id) override;
  bool SetLogoBitmapFile(const _bstr_t& path) override;
  bool SetLogoText(const _bstr_t& text, const LOGFONTW& font, COLORREF color) override;
  void ClearButtons() override;
  bool SetButtonText(const _bstr_t& text, ActionId id) override;

  void SetVisible(bool visible) override { visible_ = visible; }
  bool IsVisible() const override { return visible_; }

 private:
  // The window is a child of the area's and goes with it.
  struct Button {
    HWND window;
    ActionId id;
    Placement placement;
  };

  ui::Result OnMessage(const ui::Message& message) override;
  void OnClick(HWND window);
  HWND FindButton(ActionId id) const;
  int GetLogoHeight() const;
  void Arrange();

  IUIController* controller_ = nullptr;
  std::vector<Button> buttons_;
  CLogo logo_;
  int height_ = 0;
  bool visible_ = true;
};
