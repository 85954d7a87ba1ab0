// Makes the layout manager that a view element names.
#pragma once

#include <memory>

#include "StelmarGUI/Interfaces/Layout.h"
#include "platform/com/Text.h"

class CLayoutManagerFactory {
 public:
  // Null for an unknown name. Only the double-column layout has a divider.
  static std::unique_ptr<ILayoutManager> CreateLayoutManager(const _bstr_t& name,
                                                             IApplicationViewLayout* target,
                                                             bool divider);
};
