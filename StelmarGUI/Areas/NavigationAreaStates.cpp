// The state icons of the navigation tree.

#include <algorithm>
#include <utility>

#include "StelmarGUI/Areas/NavigationArea.h"
#include "StelmarGUI/Support/Conversions.h"
#include "StelmarGUI/Support/Icons.h"
#include "StelmarGUI/Support/XmlUtilities.h"

namespace {

constexpr int kImageSize = 16;
constexpr int kImageListStep = 2;
constexpr int kAppend = -1;

// Normal has to come first: it becomes image 0, which CIconMapping answers for a state without an
// image and which SetStateIcon replaces in place.
constexpr std::pair<ViewState, Icon> kStateIcons[] = {
    {ViewState::Normal, Icon::Blank},          {ViewState::NotAvailable, Icon::NotAvailable},
    {ViewState::Refreshing, Icon::Refreshing}, {ViewState::Modified, Icon::Modified},
    {ViewState::Error, Icon::Error},
};

// Digits only: no blank and no sign.
std::uint32_t ReadNumber(IXMLDOMNode* element, const _bstr_t& path) {
  const _bstr_t text = GetXmlAttribute(element, path);
  if (com::TextView(text).find_first_not_of(L"0123456789") != com::TextView::npos) {
    com::ThrowFormatError();
  }
  return ParseUInt32(text);
}

}  // namespace

void CNavigationArea::SetIconMode(IconMode mode) {
  // Stores the new mode and compares the old one in one step; setting the same mode again does
  // nothing.
  if (std::exchange(iconMode_, mode) == mode) {
    return;
  }
  const bool shown = mode == IconMode::SetFromOutside || mode == IconMode::ComputedFromViews;
  Send(TVM_SETIMAGELIST, TVSIL_NORMAL, shown ? images_.get() : nullptr);
  if (mode == IconMode::ComputedFromViews) {
    RecomputeChildren(TVI_ROOT);
  } else if (mode != IconMode::None) {
    // In this mode the states come from the caller, so the items begin with the normal picture.
    for (const auto& [item, entry] : entries_) {
      ShowState(item, ViewState::Normal);
    }
  }
}

void CNavigationArea::UpdateViewStateIcon(ViewId id) {
  if (iconMode_ != IconMode::ComputedFromViews) {
    return;
  }
  // The page of a tabbed view has no item of its own.
  if (!FindItemByViewId(id)) {
    // The id leads to no item whose branch could be picked, so the whole tree is computed again.
    RecomputeChildren(TVI_ROOT);
  }
  for (const auto& [item, entry] : entries_) {
    if (entry.viewId == id) {
      HTREEITEM top = item;
      // Climbs to the top-level item, because a change can raise or lower the state of each item
      // above it.
      while (const HTREEITEM parent = GetRelative(top, TVGN_PARENT)) {
        top = parent;
      }
      Recompute(top);
    }
  }
}

ViewState CNavigationArea::GetHighestEntryState() const {
  ViewState highest = ViewState::Normal;
  for (const auto& [item, entry] : entries_) {
    // In computed mode a top-level item already carries the highest state of its branch, so the
    // items below need no look.
    if (!GetRelative(item, TVGN_PARENT)) {
      highest = std::max(highest, entry.state);
    }
  }
  return highest;
}

void CNavigationArea::UpdateViewStates(const _bstr_t& text) {
  const xml::Document document =
      iconMode_ == IconMode::SetFromOutside ? LoadXmlDocument(text) : nullptr;
  if (!document) {
    return;
  }
  for (const xml::Node& view : xml::SelectNodes(document, L"//ApplicationView")) {
    // Each element is tried by itself, so that a malformed number does not hold up the others.
    // Both numbers are read before the call, so a bad state leaves the entry unchanged.
    com::Attempt([&] {
      SetViewEntryState(ReadNumber(view, L"./@viewID"), ViewState{ReadNumber(view, L"./@state")});
    });
  }
}

void CNavigationArea::SetViewEntryState(ViewId id, ViewState state) {
  if (iconMode_ != IconMode::SetFromOutside) {
    return;
  }
  // Goes through the whole map, as several items may name the same view. Parents keep their own
  // state in this mode.
  for (auto& [item, entry] : entries_) {
    if (entry.viewId == id) {
      entry.state = state;
      ShowState(item, state);
    }
  }
}

// The mapping holds indices into the image list, so the two have to be emptied together.
void CNavigationArea::ResetStateIcons() {
  ImageList_RemoveAll(images_.get());
  iconMapping_.Clear();
  for (const auto& [state, icon] : kStateIcons) {
    SetStateIcon(state, icon);
  }
}

void CNavigationArea::SetStateIcon(ViewState state, Icon icon) {
  const HICON picture = GetIcon(icon);
  if (!picture || !images_) {
    return;
  }
  // A new normal picture overwrites image 0 to keep the fallback in place; other states append.
  // When all five icons load, they sit at 0 to 4, and a new one for Error gets 5.
  const bool replaces = state == ViewState::Normal && ImageList_GetImageCount(images_.get()) > 0;
  iconMapping_.Set(state, ImageList_ReplaceIcon(images_.get(), replaces ? 0 : kAppend, picture));
}

void CNavigationArea::CreateImageList() {
  images_.reset(ImageList_Create(kImageSize, kImageSize, ILC_COLOR32 | ILC_MASK,
                                 std::size(kStateIcons), kImageListStep));
  // Needs the list made just above, since SetStateIcon does nothing without one. The tree shows
  // the images only once SetIconMode attaches the list.
  ResetStateIcons();
}

void CNavigationArea::ShowState(HTREEITEM item, ViewState state) {
  TVITEMW change = {};
  change.mask = TVIF_IMAGE | TVIF_SELECTEDIMAGE;
  change.hItem = item;
  // The tree draws a selected item with its own image index; setting both keeps the icon the same
  // when the selection moves.
  change.iImage = change.iSelectedImage = iconMapping_.Lookup(state);
  Send(TVM_SETITEMW, 0, &change);
}

// An item shows the highest state of its own view and of all the items below it.
ViewState CNavigationArea::Recompute(HTREEITEM item) {
  NavigationEntry* entry = GetEntry(item);
  if (!entry) {
    return ViewState::Normal;
  }
  const IApplicationView* view = controller_ ? controller_->GetView(entry->viewId) : nullptr;
  // Both arguments are evaluated, so the whole branch is refreshed even if the item's own state is
  // already the highest. A view that the controller does not know counts as Normal.
  entry->state = std::max(view ? view->GetViewState() : ViewState::Normal, RecomputeChildren(item));
  ShowState(item, entry->state);
  return entry->state;
}

// Calls Recompute for each child, which comes back here for the level below. Without children the
// answer is Normal, and TVI_ROOT covers the whole tree.
ViewState CNavigationArea::RecomputeChildren(HTREEITEM parent) {
  ViewState highest = ViewState::Normal;
  for (const HTREEITEM child : GetChildren(parent)) {
    highest = std::max(highest, Recompute(child));
  }
  return highest;
}
