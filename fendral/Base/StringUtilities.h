// Operations on COM strings, and their form in a stream: a 32-bit count of bytes, then the UTF-16
// text without a terminator.
#pragma once

#include <windows.h>

#include <objidl.h>

#include <stdexcept>

#include "platform/com/Text.h"

namespace CStringUtilities {

using com::Contains;
using com::EndsWith;
using com::ReplaceFirst;
using com::StartsWith;

inline bool Equals(com::TextView left, com::TextView right, bool ignoreCase) {
  return ignoreCase ? com::EqualsIgnoringCase(left, right) : com::Equals(left, right);
}

_bstr_t ToLower(com::TextView text);

// The part after the last of any of the characters; the whole text when none occurs.
_bstr_t SubstringAfterLast(com::TextView text, com::TextView characters);

// The error of a stream that gives fewer bytes than asked.
struct EndOfStream : std::runtime_error {
  using runtime_error::runtime_error;
};

// Both raise std::runtime_error when the stream fails, or takes or gives fewer bytes than asked.
void WriteToStream(const _bstr_t& text, IStream* stream);
_bstr_t ReadFromStream(IStream* stream);

}  // namespace CStringUtilities
