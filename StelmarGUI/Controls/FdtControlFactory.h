// Turns one control element of the layout description into a control with its windows.
#pragma once

#include <atomic>
#include <cstdint>
#include <memory>

#include "StelmarGUI/Interfaces/ApplicationView.h"
#include "StelmarGUI/Interfaces/FdtControl.h"
#include "StelmarGUI/Interfaces/UIController.h"
#include "platform/com/Xml.h"

class CFdtControlFactory {
 public:
  // Null for a node that is no control element, and for an image that cannot be loaded. A malformed
  // number raises its conversion error. The view and the controller must outlive the control.
  std::unique_ptr<IFdtControl> CreateControl(IXMLDOMNode* node, IApplicationView* view,
                                             IUIController* controller);

 private:
  ControlId TakeControlId(IXMLDOMNode* element);

  // For elements without an id of their own; never reset.
  std::atomic<std::uint32_t> nextControlId_ = 20000;
};

// The one factory of the process.
CFdtControlFactory& GetControlFactory();
