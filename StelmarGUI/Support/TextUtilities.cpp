#include "StelmarGUI/Support/TextUtilities.h"

#include <string>

_bstr_t TextBeforeAny(com::TextView text, com::TextView characters) {
  return com::ToText(text.substr(0, text.find_first_of(characters)));
}

_bstr_t MidText(com::TextView text, std::size_t start, std::size_t count) {
  if (start > text.size() || count > text.size() - start) {
    return L"";
  }
  return com::ToText(text.substr(start, count));
}

_bstr_t JoinPath(com::TextView first, com::TextView second, com::TextView separator) {
  if (EndsWith(first, separator)) {
    first.remove_suffix(separator.size());
  }
  if (StartsWith(second, separator)) {
    second.remove_prefix(separator.size());
  }
  return com::ToText(std::wstring(first).append(separator).append(second));
}

void SplitText(com::TextView text, com::TextView characters, std::vector<_bstr_t>& pieces) {
  for (std::size_t start = 0; start <= text.size(); start += pieces.back().length() + 1) {
    pieces.push_back(TextBeforeAny(text.substr(start), characters));
  }
}
