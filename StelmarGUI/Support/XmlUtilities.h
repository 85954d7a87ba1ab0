// Loads the documents that the DTM sends, and reads and writes their attributes by path. A null
// node raises E_POINTER, and a failing query its COM error.
#pragma once

#include <cstdint>
#include <optional>

#include "platform/com/Xml.h"

// Neither validates nor resolves external references. Null when the text is not well-formed.
xml::Document LoadXmlDocument(const _bstr_t& text);

// The text of the first node that the path selects. An empty attribute counts as present.
std::optional<_bstr_t> FindXmlAttribute(IXMLDOMNode* node, const _bstr_t& path);
_bstr_t GetXmlAttribute(IXMLDOMNode* node, const _bstr_t& path, const _bstr_t& defaultText = L"");
// Reads that text with TextToUInt32, which takes whatever it holds.
std::uint32_t ReadUnsigned(IXMLDOMNode* node, const _bstr_t& path, std::uint32_t absent = 0);

// An empty path stands for the node itself. Answers false when the path selects nothing.
bool SetXmlAttribute(IXMLDOMNode* node, const _bstr_t& path, const _bstr_t& name,
                     const _bstr_t& value);
