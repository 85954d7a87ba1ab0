// Opens the parameter view on damaged layout descriptions and values, and looks at every page. One
// counts as refused when the view does not bind to the DTM, or when it is not well-formed.
#pragma once

#include "testbed/fuzz/Target.h"

namespace testbed {

class LayoutTarget final : public Target {
 public:
  bool Feed(Random& random) override;
  void CheckHealth() override;
};

}  // namespace testbed
