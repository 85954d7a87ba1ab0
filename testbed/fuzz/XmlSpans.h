// Where the attributes and elements stand in the text of a plain document. Working on the text
// allows changes that a DOM would refuse, and costs far less.
#pragma once

#include <string>
#include <vector>

namespace testbed {

// The content is an attribute's value, or what stands between an element's tags.
struct XmlSpan {
  std::size_t begin;
  std::size_t contentBegin;
  std::size_t contentEnd;
  std::size_t end;

  std::wstring Whole(const std::wstring& text) const { return text.substr(begin, end - begin); }
  std::wstring Content(const std::wstring& text) const {
    return text.substr(contentBegin, contentEnd - contentBegin);
  }
  void ReplaceContent(std::wstring& text, const std::wstring& content) const {
    text.replace(contentBegin, contentEnd - contentBegin, content);
  }
};

// Each span begins with the blank in front of the attribute's name.
std::vector<XmlSpan> FindAttributes(const std::wstring& text);

// First gives every empty element an end tag, so that it has a place for content.
std::vector<XmlSpan> FindElements(std::wstring& text);

}  // namespace testbed
