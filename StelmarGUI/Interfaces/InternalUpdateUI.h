// A receiver of the DTM's status updates inside the library.
#pragma once

#include "StelmarGUI/Interfaces/Types.h"
#include "platform/com/Text.h"

class IInternalUpdateUI {
 public:
  virtual ~IInternalUpdateUI() = default;
  virtual void OnUpdateUI(UpdateType type, const _bstr_t& text) = 0;
};
