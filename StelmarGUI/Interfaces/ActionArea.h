// The strip of action buttons. A click sends an action event with the button's action id.
#pragma once

#include <windows.h>

#include "StelmarGUI/Interfaces/Types.h"
#include "platform/com/Text.h"

// The edge that a button is placed from. A button with any other value stays where it was made.
enum class Placement { Right = 0, Left = 1 };

class IActionArea {
 public:
  virtual ~IActionArea() = default;
  virtual void EnableButton(ActionId id, bool enable) = 0;
  virtual void EnableAllButtons(bool enable) = 0;
  // Both answer false when the id is taken.
  virtual bool AddButtonSized(ActionId id, const _bstr_t& text, Placement placement,
                              const RECT& bounds) = 0;
  virtual bool AddButton(ActionId id, const _bstr_t& text, Placement placement) = 0;
  virtual bool RemoveButton(ActionId id) = 0;
  virtual bool SetLogoBitmapFile(const _bstr_t& path) = 0;
  virtual bool SetLogoText(const _bstr_t& text, const LOGFONTW& font, COLORREF color) = 0;
  virtual void ClearButtons() = 0;
  virtual bool SetButtonText(const _bstr_t& text, ActionId id) = 0;
};
