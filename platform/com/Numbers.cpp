#include "platform/com/Numbers.h"

#include <cerrno>
#include <cwchar>
#include <stdexcept>
#include <utility>

namespace com {
namespace {

[[noreturn]] void ThrowRangeError() { throw std::runtime_error("Value is out of range"); }

template <class Convert, class... Base>
auto ParseWhole(TextView text, Convert convert, Base... base) {
  if (text.empty()) {
    ThrowEmptyInput();
  }
  const std::wstring terminated(text);
  wchar_t* end = nullptr;
  errno = 0;
  const auto value = convert(terminated.c_str(), &end, base...);
  const bool outOfRange = std::exchange(errno, 0) == ERANGE;
  if (end != terminated.c_str() + terminated.size()) {
    ThrowFormatError();
  }
  if (outOfRange) {
    ThrowRangeError();
  }
  return value;
}

}  // namespace

void ThrowEmptyInput() { throw std::invalid_argument("Input is empty"); }

void ThrowFormatError() { throw std::runtime_error("Input format is not valid"); }

bool ParseBool(TextView text) {
  if (text == L"1" || text == L"true") {
    return true;
  }
  if (text == L"0" || text == L"false" || text.empty()) {
    return false;
  }
  ThrowFormatError();
}

std::int32_t ParseInt32(TextView text, int base) { return ParseWhole(text, std::wcstol, base); }

std::uint32_t ParseUInt32(TextView text, int base) {
  // The C library skips white space and would then wrap a negative number around.
  const std::size_t first = text.find_first_not_of(L" \t\n\v\f\r");
  if (first != text.npos && text[first] == L'-') {
    ThrowFormatError();
  }
  return ParseWhole(text, std::wcstoul, base);
}

std::uint8_t ParseUInt8(TextView text, int base) {
  const std::uint32_t value = ParseUInt32(text, base);
  if (value > UINT8_MAX) {
    ThrowRangeError();
  }
  return static_cast<std::uint8_t>(value);
}

double ParseDouble(TextView text) { return ParseWhole(text, std::wcstod); }

}  // namespace com
