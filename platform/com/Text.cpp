#include "platform/com/Text.h"

#include <algorithm>

#include "platform/com/Error.h"

namespace com {

_bstr_t ToText(TextView text) { return _bstr_t(ToBstr(text), false); }

BSTR ToBstr(TextView text) {
  BSTR copy = SysAllocStringLen(text.data(), static_cast<UINT>(text.size()));
  Check(copy ? S_OK : E_OUTOFMEMORY);
  return copy;
}

_bstr_t Widen(std::string_view text) {
  const int size = static_cast<int>(text.size());
  std::wstring wide(text.size(), L'\0');
  wide.resize(MultiByteToWideChar(CP_ACP, 0, text.data(), size, wide.data(), size));
  return ToText(wide);
}

std::string Narrow(TextView text) {
  const auto convert = [&](char* buffer, std::size_t capacity) {
    return WideCharToMultiByte(CP_ACP, 0, text.data(), static_cast<int>(text.size()), buffer,
                               static_cast<int>(capacity), nullptr, nullptr);
  };
  std::string narrow(convert(nullptr, 0), '\0');
  convert(narrow.data(), narrow.size());
  return narrow;
}

bool EqualsIgnoringCase(TextView left, TextView right) {
  const auto lower = [](wchar_t c) { return c >= L'A' && c <= L'Z' ? c - L'A' + L'a' : c; };
  return std::ranges::equal(left, right, {}, lower, lower);
}

_bstr_t ReplaceFirst(TextView text, TextView pattern, TextView replacement) {
  std::wstring result(text);
  if (const std::size_t position = text.find(pattern); position != text.npos) {
    result.replace(position, pattern.size(), replacement);
  }
  return ToText(result);
}

_bstr_t GuidToText(REFGUID id) {
  wchar_t text[39] = {};
  StringFromGUID2(id, text, std::size(text));
  return text;
}

}  // namespace com

// MinGW declares the two narrow conversions of _bstr_t and leaves them to the program.
BSTR WINAPI _com_util::ConvertStringToBSTR(const char* text) {
  return text ? com::Widen(text).Detach() : nullptr;
}

char* WINAPI _com_util::ConvertBSTRToString(BSTR text) {
  if (!text) {
    return nullptr;
  }
  const std::string narrow = com::Narrow(text);
  char* copy = new char[narrow.size() + 1];  // _bstr_t deletes it
  std::copy_n(narrow.c_str(), narrow.size() + 1, copy);
  return copy;
}
