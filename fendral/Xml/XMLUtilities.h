// Reading and editing documents by query. A node that must be there and is not raises
// InvalidArgument; a failing DOM call raises its COM error.
#pragma once

#include <initializer_list>
#include <span>

#include "platform/com/Xml.h"

namespace CXMLUtilities {

// Optional answers the empty text for what is missing. Required raises InvalidXPath for a node and
// MissingAttribute for an attribute.
enum Presence { kOptional, kRequired };
enum Transfer { kMove, kClone };
enum Position { kAsLast, kAsFirst };

// The query selects an attribute or a text node.
_bstr_t GetNodeValue(IXMLDOMNode* node, const _bstr_t& query, Presence presence = kOptional);
_variant_t GetNodeValueVariant(IXMLDOMNode* node, const _bstr_t& query,
                               Presence presence = kOptional);
// Does nothing without a node, or when the query selects none.
void SetNodeValue(IXMLDOMNode* node, const _bstr_t& query, const _bstr_t& value);

// An empty query means the node itself. The name may leave out the attribute's prefix.
_bstr_t GetAttributeValue(IXMLDOMNode* node, const _bstr_t& query, const _bstr_t& name,
                          Presence presence = kOptional);
// Adds the attribute if need be; does nothing when the query selects no node.
void SetAttributeValue(IXMLDOMNode* node, const _bstr_t& query, const _bstr_t& name,
                       const _bstr_t& value);

void RemoveXMLAttribute(IXMLDOMNode* node, const _bstr_t& name);
void RemoveXMLElement(IXMLDOMNode* node);
void ReplaceXMLElement(IXMLDOMNode* oldNode, IXMLDOMNode* newNode);

// These three raise E_POINTER without a parent.
void AppendChild(IXMLDOMNode* parent, IXMLDOMNode* child, Transfer transfer = kMove,
                 Position position = kAsLast);
void AppendChildAt(IXMLDOMNode* root, const _bstr_t& query, IXMLDOMNode* child,
                   Transfer transfer = kMove, Position position = kAsLast);
// Puts the child behind the leading children that have one of the names, with or without prefix.
void InsertAfterPredecessors(IXMLDOMNode* parent, IXMLDOMNode* child,
                             std::span<const wchar_t* const> names);
inline void InsertAfterPredecessors(IXMLDOMNode* parent, IXMLDOMNode* child,
                                    std::initializer_list<const wchar_t*> names) {
  InsertAfterPredecessors(parent, child, std::span(names.begin(), names.size()));
}

// A detached copy of a tree of elements, whose top element takes the name if one is given.
xml::Node CloneNode(IXMLDOMNode* source, const _bstr_t& name = {});

}  // namespace CXMLUtilities
