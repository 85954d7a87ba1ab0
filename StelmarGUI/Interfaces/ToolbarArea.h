// The row of toolbar buttons. A click sends an action event with the button's command id.
#pragma once

#include <windows.h>

#include <commctrl.h>

#include "StelmarGUI/Interfaces/Types.h"
#include "platform/com/Text.h"

// Any other value counts as Disabled.
enum class ButtonKind { ToggleDown = 0, ToggleUp = 1, Plain = 2, Disabled = 3 };

class IToolbarArea {
 public:
  virtual ~IToolbarArea() = default;
  virtual void AddButtonIcon(ActionId id, HICON icon, ButtonKind kind, const _bstr_t& tooltip) = 0;
  // The resource is a bitmap of this library.
  virtual void AddButtonResource(ActionId id, UINT resourceId, ButtonKind kind,
                                 const _bstr_t& tooltip) = 0;
  virtual void AddButtonFile(ActionId id, const _bstr_t& path, ButtonKind kind,
                             const _bstr_t& tooltip) = 0;
  virtual void DeleteButton(ActionId id) = 0;
  virtual void EnableButton(ActionId id, bool enable) = 0;
  virtual void AddSeparator() = 0;
  // Fills a tooltip's request with the button's text, and answers 1.
  virtual int GetToolTipText(ActionId id, NMTTDISPINFOW& request) = 0;
};
