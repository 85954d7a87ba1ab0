/*
 * Writes bytes as hexadecimal text and reads them back, so that the bytes 10 and 255 give "0AFF"
 * and that text gives the two bytes again.
 */
#include "fendral/Base/Conversions.h"

#include <stdexcept>

namespace CConversions {

_bstr_t to_hex_string(std::span<const std::uint8_t> bytes) {
  constexpr wchar_t kDigits[] = L"0123456789ABCDEF";
  std::wstring text;
  for (const std::uint8_t byte : bytes) {
    text += kDigits[byte >> 4];
    text += kDigits[byte & 0x0F];
  }
  return com::ToText(text);
}

_bstr_t to_hex_string(const std::uint8_t* bytes, std::size_t count) {
  if ((bytes == nullptr) != (count == 0)) {
    throw std::invalid_argument("Input values are inconsistent");
  }
  return to_hex_string(std::span(bytes, count));
}

std::vector<std::uint8_t> to_byte_array(com::TextView text) {
  // An odd length would leave a single digit at the end, which could be misread as a whole byte.
  if (text.size() % 2 != 0) {
    throw std::invalid_argument("Invalid argument at CConversions::to_byte_array");
  }
  std::vector<std::uint8_t> bytes;
  for (std::size_t position = 0; position < text.size(); position += 2) {
    // Two hexadecimal digits reach at most 0xFF, so the cast loses nothing.
    bytes.push_back(static_cast<std::uint8_t>(com::ParseInt32(text.substr(position, 2), 16)));
  }
  return bytes;
}

}  // namespace CConversions
