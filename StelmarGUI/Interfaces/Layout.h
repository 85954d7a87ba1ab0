// How the controls of a view are placed. Positions and sizes are pixels in the view's client area.
#pragma once

#include <windows.h>

#include <memory>

class IApplicationViewLayout;

// The placeable side of a control.
class ILayoutItem {
 public:
  virtual ~ILayoutItem() = default;
  virtual SIZE GetSize() const = 0;
  // Both are about the top-left corner.
  virtual POINT GetPosition() const = 0;
  virtual void MoveTo(int x, int y) = 0;
  // 0 is no group.
  virtual int GetGroupType() const = 0;
  virtual bool IsNewRow() const = 0;
  virtual void SetNewRow(bool newRow) = 0;
  // 0 is the first column.
  virtual int GetColumn() const = 0;
  virtual void SetColumn(int column) = 0;
};

// Owns neither its items nor its target.
class ILayoutManager {
 public:
  virtual ~ILayoutManager() = default;
  virtual void AddItem(ILayoutItem* item) = 0;
  // Places the items and reports the scrollable size to the target.
  virtual void DoLayout() = 0;
  virtual void SetTarget(IApplicationViewLayout* target) = 0;
};

// The side of a view that its layout manager and the parser use. Whatever implements it is an
// IApplicationView as well.
class IApplicationViewLayout {
 public:
  virtual ~IApplicationViewLayout() = default;
  // Null until one is set.
  virtual ILayoutManager* GetLayoutManager() const = 0;
  virtual void SetLayoutManager(std::unique_ptr<ILayoutManager> manager) = 0;
  virtual void SetScrollSize(int width, int height) = 0;
};
