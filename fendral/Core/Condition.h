// A row of the tables that say in which states a call into or out of the DTM is allowed.
#pragma once

#include <span>

#include "fendral/Interfaces/DtmState.h"

struct Condition {
  const wchar_t* name;
  DtmStates allowed;
};

// The rows stand in the order of the enumeration. An unknown operation is never allowed.
template <class Operation>
Condition FindCondition(std::span<const Condition> table, Operation operation) {
  const auto row = static_cast<std::size_t>(operation);
  return row < table.size() ? table[row] : Condition{L"? Unknown Condition ?", {}};
}

inline constexpr DtmStates kOnceEnabled = kFromRunning | DtmState::NewEnabled;
inline constexpr DtmStates kUnlessGoingOffline = {DtmState::CommunicationSet, DtmState::GoingOnline,
                                                  DtmState::Online};
