// COM strings and the text operations on them. A null string counts as the empty text everywhere.
#pragma once

#include <windows.h>

#include <comdef.h>

#include <string>
#include <string_view>

namespace com {

// A view of any kind of wide text.
class TextView : public std::wstring_view {
 public:
  TextView() : std::wstring_view(L"") {}
  TextView(const wchar_t* text) : std::wstring_view(text ? text : L"") {}
  TextView(const _bstr_t& text)
      : std::wstring_view(text.length() ? static_cast<const wchar_t*>(text) : L"", text.length()) {}
  TextView(const std::wstring& text) : std::wstring_view(text) {}
  TextView(std::wstring_view text) : std::wstring_view(text) {}
};

// Orders by UTF-16 code units; the comparison for maps whose keys are COM strings.
struct TextLess {
  using is_transparent = void;
  bool operator()(TextView left, TextView right) const { return left.compare(right) < 0; }
};

// A new COM string with its own copy of the characters; never null.
_bstr_t ToText(TextView text);

// A copy of a caller's BSTR, zero characters inside it included.
inline _bstr_t FromBstr(BSTR text) { return _bstr_t(text, true); }

// A copy for an out-parameter, which the receiver frees; never null.
[[nodiscard]] BSTR ToBstr(TextView text);

// The characters with a terminator, for Windows functions; never null.
inline const wchar_t* CStr(const _bstr_t& text) { return TextView(text).data(); }

// To and from the system's ANSI code page.
_bstr_t Widen(std::string_view text);
std::string Narrow(TextView text);

inline bool IsEmpty(TextView text) { return text.empty(); }
inline bool Equals(TextView left, TextView right) { return left.compare(right) == 0; }
// Ignores the case of the letters A to Z only.
bool EqualsIgnoringCase(TextView left, TextView right);
inline bool Contains(TextView text, TextView part) { return text.find(part) != text.npos; }
inline bool StartsWith(TextView text, TextView prefix) { return text.starts_with(prefix); }
inline bool EndsWith(TextView text, TextView suffix) { return text.ends_with(suffix); }

// An empty pattern puts the replacement in front of the text.
_bstr_t ReplaceFirst(TextView text, TextView pattern, TextView replacement);

// The registry form, in braces and upper case.
_bstr_t GuidToText(REFGUID id);

}  // namespace com

// The comparison operators of _bstr_t tell a null string from an empty one. These overloads make a
// comparison with a literal sound, and refuse the others at compile time: use Equals and TextLess.
inline bool operator==(const _bstr_t& left, const wchar_t* right) {
  return com::Equals(left, right);
}
inline bool operator!=(const _bstr_t& left, const wchar_t* right) {
  return !com::Equals(left, right);
}
bool operator==(const _bstr_t&, const _bstr_t&) = delete;
bool operator!=(const _bstr_t&, const _bstr_t&) = delete;
bool operator<(const _bstr_t&, const _bstr_t&) = delete;
