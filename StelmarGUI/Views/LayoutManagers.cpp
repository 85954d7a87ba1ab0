#include "StelmarGUI/Views/LayoutManagers.h"

#include <commctrl.h>

#include <algorithm>

#include "StelmarGUI/Interfaces/ApplicationView.h"
#include "platform/com/Error.h"
#include "platform/com/Paths.h"

namespace {

constexpr LONG kGap = 8;
// On each side of the divider.
constexpr LONG kColumnMargin = 16;

void Widen(SIZE& extent, LONG right, LONG bottom) {
  extent = {std::max(extent.cx, right), std::max(extent.cy, bottom)};
}

}  // namespace

void CLayoutManagerBase::AddItem(ILayoutItem* item) {
  if (item) {
    items_.push_back(item);
  }
}

void CLayoutManagerBase::DoLayout() {
  const SIZE extent = PlaceItems();
  com::Require(target_)->SetScrollSize(extent.cx, extent.cy);
}

SIZE CSingleColumnLayout::PlaceItems() {
  SIZE extent = {kGap, kGap};
  POINT previous = {};
  LONG previousWidth = 0;
  int previousGroup = 0;
  LONG rowHeight = 0;
  for (ILayoutItem* item : items_) {
    const SIZE size = item->GetSize();
    const int group = item->GetGroupType();
    const bool sameRow = group != 0 && group == previousGroup;
    const LONG x = sameRow ? previous.x + previousWidth + kGap : kGap;
    const LONG y = sameRow ? previous.y : previous.y + rowHeight + kGap;
    Widen(extent, x + size.cx, y + size.cy);
    item->MoveTo(x, y);

    previous = item->GetPosition();
    previousWidth = size.cx;
    previousGroup = group;
    rowHeight = sameRow ? std::max(rowHeight, size.cy) : size.cy;
  }
  return extent;
}

SIZE CDoubleColumnLayout::PlaceItems() {
  LONG firstWidth = 0;
  for (const ILayoutItem* item : items_) {
    if (item->GetColumn() == 0) {
      firstWidth = std::max(firstWidth, item->GetSize().cx);
    }
  }
  const LONG dividerX = kGap + firstWidth + kColumnMargin;
  const LONG secondX = dividerX + kColumnMargin;

  SIZE extent = {kGap, kGap};
  LONG firstY = kGap;
  LONG secondY = kGap;
  for (ILayoutItem* item : items_) {
    if (item->IsNewRow()) {
      firstY = secondY = std::max(firstY, secondY);
    }
    const SIZE size = item->GetSize();
    const bool first = item->GetColumn() == 0;
    LONG& y = first ? firstY : secondY;
    item->MoveTo(first ? kGap : secondX, y);
    y += size.cy + kGap;
    Widen(extent, secondX + size.cx, y);
  }
  if (divider_) {
    CreateDivider(dividerX, extent.cy);
  }
  return extent;
}

// The divider is a child of the view's window and goes with it.
void CDoubleColumnLayout::CreateDivider(int x, int bottom) const {
  const HWND view = com::Require(dynamic_cast<IApplicationView*>(target_))->GetWindow();
  CreateWindowExW(0, WC_STATICW, nullptr, WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN | SS_ETCHEDVERT,
                  x, kGap, 1, bottom - kGap, view, nullptr, com::ThisModule(), nullptr);
}

SIZE CDummyLayout::PlaceItems() {
  SIZE extent = {};
  for (const ILayoutItem* item : items_) {
    const POINT position = item->GetPosition();
    const SIZE size = item->GetSize();
    Widen(extent, position.x + size.cx, position.y + size.cy);
  }
  return extent;
}
