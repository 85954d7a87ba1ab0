#include "StelmarGUI/Support/Conversions.h"

#include <cerrno>
#include <cstdio>
#include <cwchar>
#include <string>
#include <utility>

namespace {

// The characters are those of the ANSI code page, so that a full-width digit counts as a digit.
template <class Number>
Number ParseDecimal(com::TextView wide) {
  if (wide.empty()) {
    com::ThrowEmptyInput();
  }
  const std::string narrow = com::Narrow(wide);
  std::string_view text = std::string_view(narrow).substr(0, wide.size());
  const bool negative = std::is_signed_v<Number> && text.front() == '-';
  if (negative || text.front() == '+') {
    text.remove_prefix(1);
  }
  Number value = 0;
  for (const char character : text) {
    const int digit = character - '0';
    if (digit < 0 || digit > 9 || __builtin_mul_overflow(value, 10, &value) ||
        __builtin_add_overflow(value, negative ? -digit : digit, &value)) {
      com::ThrowFormatError();
    }
  }
  return value;
}

}  // namespace

std::int64_t ParseInt64(com::TextView text) { return ParseDecimal<std::int64_t>(text); }

std::uint64_t ParseUInt64(com::TextView text) { return ParseDecimal<std::uint64_t>(text); }

std::uint32_t TextToUInt32(com::TextView text) {
  errno = 0;
  const std::uint32_t value = std::wcstoul(std::wstring(text).c_str(), nullptr, 10);
  // Some C libraries apply a minus sign even to the mark of an overflow.
  return std::exchange(errno, 0) == ERANGE ? UINT32_MAX : value;
}

_bstr_t FormatUInt32(std::uint32_t value) { return FormatUInt64(value); }

_bstr_t FormatInt64(std::int64_t value) { return com::ToText(std::to_wstring(value)); }

_bstr_t FormatUInt64(std::uint64_t value) { return com::ToText(std::to_wstring(value)); }

_bstr_t FormatDouble(double value) {
  char text[32];
  std::snprintf(text, std::size(text), "%.18g", value);
  return com::Widen(text);
}
