// The numbers by which the pieces of the user interface name each other and their conditions.
#pragma once

#include <cstdint>

using ViewId = std::uint32_t;
using ControlId = std::int32_t;
// Any number will do: the layout description chooses the ids of its button and image controls.
using ActionId = std::int32_t;

// The active view before the first activation.
inline constexpr ViewId kNoView = static_cast<ViewId>(-1);

// The sources of a help request that are no view.
inline constexpr int kHelpFromActionArea = -1;
inline constexpr int kHelpFromNavigationArea = -2;

// What a status update of the DTM is about. Other numbers may arrive as well.
enum class UpdateType : std::int32_t { DtmInfo = 1, ReloadDataSet = 13 };

// Both are compared by their numbers, and each ranks the same conditions in an order of its own.
enum class ControlState { Normal, Modified, Refreshing, NotAvailable, Error };
enum class ViewState : std::uint32_t { Normal, NotAvailable, Refreshing, Modified, Error };
