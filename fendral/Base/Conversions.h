// Conversions between numbers, flags, bytes and texts. Failures are std::invalid_argument and
// std::runtime_error.
#pragma once

#include <concepts>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "platform/com/Numbers.h"
#include "platform/com/Text.h"

namespace CConversions {

inline VARIANT_BOOL to_variant_bool(bool value) { return value ? VARIANT_TRUE : VARIANT_FALSE; }
// Only VARIANT_TRUE itself is true.
inline bool from_variant_bool(VARIANT_BOOL value) { return value == VARIANT_TRUE; }

// Decimal; a flag is "1" or "0".
template <std::integral Number>
_bstr_t to_string(Number value) {
  return com::Widen(std::to_string(+value));
}

inline _bstr_t deep_copy(const _bstr_t& text) { return com::ToText(text); }

// Two upper-case digits for each byte.
_bstr_t to_hex_string(std::span<const std::uint8_t> bytes);
// Bytes must come with a count above 0, and no bytes with the count 0.
_bstr_t to_hex_string(const std::uint8_t* bytes, std::size_t count);
// Reads each pair of characters as one hexadecimal number.
std::vector<std::uint8_t> to_byte_array(com::TextView text);

inline bool to_bool(com::TextView text) { return com::ParseBool(text); }
inline std::uint32_t to_ulong(com::TextView text, int base = 10) {
  return com::ParseUInt32(text, base);
}
inline std::uint8_t to_byte(com::TextView text, int base = 10) {
  return com::ParseUInt8(text, base);
}

}  // namespace CConversions
