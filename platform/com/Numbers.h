// Strict readers of numbers and flags. An empty text raises std::invalid_argument; a malformed one
// or a value out of range raises std::runtime_error. Users get to see the texts of these errors.
#pragma once

#include <cstdint>

#include "platform/com/Text.h"

namespace com {

[[noreturn]] void ThrowEmptyInput();
[[noreturn]] void ThrowFormatError();

// "1" and "true"; "0", "false" and the empty text.
bool ParseBool(TextView text);

// As the C library reads them, with nothing after the number. The unsigned ones refuse a minus.
std::int32_t ParseInt32(TextView text, int base = 10);
std::uint32_t ParseUInt32(TextView text, int base = 10);
std::uint8_t ParseUInt8(TextView text, int base = 10);
double ParseDouble(TextView text);

}  // namespace com
