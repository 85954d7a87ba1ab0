#include "testbed/fuzz/XmlSpans.h"

namespace testbed {
namespace {

constexpr wchar_t kBlanks[] = L" \t\r\n";

void WriteEndTags(std::wstring& text) {
  for (std::size_t slash = 0; (slash = text.find(L"/>", slash)) != text.npos;) {
    const std::size_t name = text.rfind(L'<', slash) + 1;
    const std::size_t nameEnd = std::min(text.find_first_of(kBlanks, name), slash);
    text.replace(slash, 1, L"></" + text.substr(name, nameEnd - name));
  }
}

}  // namespace

std::vector<XmlSpan> FindAttributes(const std::wstring& text) {
  std::vector<XmlSpan> spans;
  for (std::size_t quote = 0; (quote = text.find_first_of(L"'\"", quote)) != text.npos;) {
    const std::size_t closing = text.find(text[quote], quote + 1);
    spans.push_back({text.find_last_of(kBlanks, quote), quote + 1, closing, closing + 1});
    quote = closing + 1;
  }
  return spans;
}

std::vector<XmlSpan> FindElements(std::wstring& text) {
  WriteEndTags(text);
  std::vector<XmlSpan> spans;
  std::vector<XmlSpan> open;
  for (std::size_t tag = 0; (tag = text.find(L'<', tag)) != text.npos; ++tag) {
    const std::size_t behind = text.find(L'>', tag) + 1;
    if (text[tag + 1] == L'/') {
      spans.push_back({open.back().begin, open.back().contentBegin, tag, behind});
      open.pop_back();
    } else {
      open.push_back({tag, behind, 0, 0});
    }
  }
  return spans;
}

}  // namespace testbed
