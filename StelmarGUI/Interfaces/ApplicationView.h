// A page of parameters as the controller, the controls, the parser and the navigation area see it.
#pragma once

#include <windows.h>

#include "StelmarGUI/Interfaces/Types.h"
#include "platform/com/Text.h"

class IUIController;

class IApplicationView {
 public:
  virtual ~IApplicationView() = default;

  virtual ViewId GetViewId() const = 0;
  // The parent of the controls' windows.
  virtual HWND GetWindow() const = 0;
  // Whether this is the view that is shown.
  virtual bool IsActive() const = 0;
  virtual void Activate() = 0;
  virtual void Deactivate() = 0;
  // Takes the text of a complete data set.
  virtual void SetData(const _bstr_t& dataSet) = 0;
  virtual void SetController(IUIController* controller) = 0;
  virtual void AddTooltip(HWND window, const _bstr_t& text) = 0;
  virtual void RemoveTooltip(HWND window) = 0;
  // The control may have changed its state.
  virtual void UpdateViewState(ControlId id) = 0;
  virtual ViewState GetViewState() const = 0;
  virtual void OnUpdateUI(UpdateType type, const _bstr_t& text) = 0;
  // An XML text that names the view's controls.
  virtual _bstr_t GetListOfControls() const = 0;
  virtual void RefreshControls() = 0;
};

// Told by a tab control that the user chose another page.
class ITabChangedHandler {
 public:
  virtual ~ITabChangedHandler() = default;
  // Either page may be null.
  virtual void OnTabChanged(IApplicationView* newPage, IApplicationView* oldPage) = 0;
};
