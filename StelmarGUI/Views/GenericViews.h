// The views that a layout description can ask for. They differ from their bases by their dialog
// templates only.
#pragma once

#include "StelmarGUI/Views/ApplicationViewBase.h"
#include "StelmarGUI/Views/ResourceIds.h"
#include "StelmarGUI/Views/TabbedApplicationViewBase.h"

class CGenericApplicationView final : public CApplicationViewBase {
 public:
  CGenericApplicationView() : CApplicationViewBase(IDD_APPLICATION_VIEW) {}
};

// Its window is a child of the tabbed view's.
class CGenericTabbedPage final : public CApplicationViewBase {
 public:
  CGenericTabbedPage() : CApplicationViewBase(IDD_TABBED_PAGE) {}
};

class CGenericTabbedApplicationView final : public CTabbedApplicationViewBase {
 public:
  // The window is hidden at first.
  void Create(HWND parent) { CreateFromTemplate(IDD_TABBED_VIEW, parent); }
};
