// The operations on texts and paths that the user interface needs.
#pragma once

#include <vector>

#include "platform/com/Paths.h"
#include "platform/com/Text.h"

using com::EndsWith;
using com::GetModuleFolder;
using com::ReplaceFirst;
using com::StartsWith;

inline bool ContainsText(com::TextView text, com::TextView part) {
  return com::Contains(text, part);
}

// The whole text when it holds none of the characters.
_bstr_t TextBeforeAny(com::TextView text, com::TextView characters);

// Empty when the text does not hold all the characters asked for.
_bstr_t MidText(com::TextView text, std::size_t start, std::size_t count);

// Leaves exactly one separator between the pieces.
_bstr_t JoinPath(com::TextView first, com::TextView second, com::TextView separator);

// Appends the pieces between any of the characters, empty ones included.
void SplitText(com::TextView text, com::TextView characters, std::vector<_bstr_t>& pieces);
