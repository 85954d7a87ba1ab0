// The three ways to place the controls of a view. Each is run once, after the last control was
// added.
#pragma once

#include <vector>

#include "StelmarGUI/Interfaces/Layout.h"

class CLayoutManagerBase : public ILayoutManager {
 public:
  void AddItem(ILayoutItem* item) final;
  void DoLayout() final;
  void SetTarget(IApplicationViewLayout* target) final { target_ = target; }

 protected:
  // Answers the size that the items need.
  virtual SIZE PlaceItems() = 0;

  std::vector<ILayoutItem*> items_;
  IApplicationViewLayout* target_ = nullptr;
};

// One row for each item, or for each run of items of the same group.
class CSingleColumnLayout final : public CLayoutManagerBase {
 private:
  SIZE PlaceItems() override;
};

// Two columns that fill independently; an item that starts a new row levels them.
class CDoubleColumnLayout final : public CLayoutManagerBase {
 public:
  void SetVerticalDivider(bool divider) { divider_ = divider; }
  bool HasVerticalDivider() const { return divider_; }

 private:
  SIZE PlaceItems() override;
  void CreateDivider(int x, int bottom) const;

  bool divider_ = false;
};

// Leaves every item where it is, and only measures.
class CDummyLayout final : public CLayoutManagerBase {
 private:
  SIZE PlaceItems() override;
};
