// Numbers and flags to and from text. The Parse functions are strict and raise the errors of
// platform/com/Numbers.h.
#pragma once

#include <cstdint>

#include "platform/com/Numbers.h"
#include "platform/com/Text.h"

using com::ParseBool;
using com::ParseDouble;
using com::ParseInt32;
using com::ParseUInt32;
using com::ParseUInt8;

// A sign and decimal digits, without blanks; a sign alone is 0. An overflow is a format error.
std::int64_t ParseInt64(com::TextView text);
std::uint64_t ParseUInt64(com::TextView text);

// Reads as much of a decimal number as there is and never fails: no digits give 0, a minus wraps
// around, and a number out of range gives the largest one.
std::uint32_t TextToUInt32(com::TextView text);

_bstr_t FormatUInt32(std::uint32_t value);
_bstr_t FormatInt64(std::int64_t value);
_bstr_t FormatUInt64(std::uint64_t value);
// With 18 significant digits.
_bstr_t FormatDouble(double value);
