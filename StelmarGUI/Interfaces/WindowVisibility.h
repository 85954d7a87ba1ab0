// Whether an area takes part in the control's layout.
#pragma once

class IWindowVisibility {
 public:
  virtual ~IWindowVisibility() = default;
  virtual void SetVisible(bool visible) = 0;
  virtual bool IsVisible() const = 0;
};
