// A control as its view and the layout description parser see it. A control that is to be placed
// by a layout manager implements ILayoutItem as well.
#pragma once

#include "StelmarGUI/Interfaces/Types.h"
#include "platform/com/Xml.h"

class IFdtControl {
 public:
  virtual ~IFdtControl() = default;

  // The control's windows are children of its view's window.
  virtual void Create() = 0;
  virtual void Destroy() = 0;

  virtual void SetLabel(const _bstr_t& label) = 0;
  // The name of the control's element in the layout description.
  virtual _bstr_t GetTypeName() const = 0;
  virtual ControlId GetControlId() const = 0;
  // The name of the parameter that the control shows.
  virtual _bstr_t GetTag() const = 0;
  virtual void SetView(ViewId id) = 0;
  // Shows one ControlData element, which may be null.
  virtual void SetData(IXMLDOMNode* data) = 0;
  virtual ControlState GetState() const = 0;
  // Applies the current editability to the control's windows.
  virtual void RefreshEditable() = 0;
  virtual bool IsEditable() const = 0;
  // Shows the icon in one of the control's static windows.
  virtual void SetIcon(HWND window, HICON icon) = 0;
};
