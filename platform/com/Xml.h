// MSXML 3, made to behave alike on Windows and under Wine. Query, create and serialise nodes
// through these functions, not through the DOM's own methods. A null node raises E_POINTER, and a
// failing DOM call its COM error.
//
// Queries are XSL Patterns: a name without a prefix matches in any default namespace; a prefix
// stands for the namespace that SetSelectionNamespaces bound it to, or else for itself as the
// document writes it; positions count from 0. Never put outside text into a query: a quote in it
// changes what is selected, and a malformed query can crash Wine's parser.
//
// In a value that is set or escaped, U+FFFD replaces each character that XML cannot hold.
#pragma once

#include <windows.h>

#include <msxml2.h>

#include <optional>
#include <vector>

#include "platform/com/Ptr.h"
#include "platform/com/Text.h"

// MinGW declares these interfaces without their ids.
__CRT_UUID_DECL(IXMLDOMDocument2, 0x2933BF95, 0x7B36, 0x11D2, 0xB2, 0x0E, 0x00, 0xC0, 0x4F, 0x98,
                0x3E, 0x60)
__CRT_UUID_DECL(IXMLDOMElement, 0x2933BF86, 0x7B36, 0x11D2, 0xB2, 0x0E, 0x00, 0xC0, 0x4F, 0x98,
                0x3E, 0x60)
__CRT_UUID_DECL(IXMLDOMSchemaCollection, 0x373984C8, 0xB845, 0x449B, 0x91, 0xE7, 0x45, 0xAC, 0x83,
                0x03, 0x6A, 0xDE)

namespace xml {

using Document = com::Ptr<IXMLDOMDocument2>;
using Element = com::Ptr<IXMLDOMElement>;
using Node = com::Ptr<IXMLDOMNode>;
using SchemaCache = com::Ptr<IXMLDOMSchemaCollection>;

// New objects with MSXML's defaults; null when they cannot be created.
Document CreateDocument() noexcept;
SchemaCache CreateSchemaCache() noexcept;

// Answers false for a text that the parser refuses.
bool LoadText(IXMLDOMDocument2* document, const _bstr_t& text);

// The declarations have the form xmlns:prefix='uri', separated by blanks.
void SetSelectionNamespaces(IXMLDOMDocument2* document, const _bstr_t& declarations);

// The first node that the query selects, or null; and all of them, in document order.
Node SelectNode(IXMLDOMNode* context, const _bstr_t& query);
std::vector<Node> SelectNodes(IXMLDOMNode* context, const _bstr_t& query);

// The name as the document writes it, and without its prefix.
_bstr_t GetName(IXMLDOMNode* node);
_bstr_t GetBaseName(IXMLDOMNode* node);
_bstr_t GetNamespace(IXMLDOMNode* node);
bool IsElement(IXMLDOMNode* node);

// The value of an attribute or a text node. An element has none, and reading it raises an error.
_bstr_t GetValue(IXMLDOMNode* node);
void SetValue(IXMLDOMNode* node, const _bstr_t& value);

// The text content.
_bstr_t GetText(IXMLDOMNode* node);

// The node as XML, with the namespace declarations that it inherits.
_bstr_t GetXml(IXMLDOMNode* node);

// The node's document, which may be the node itself.
Document GetDocument(IXMLDOMNode* node);
Element GetRoot(IXMLDOMDocument2* document);
Node GetParent(IXMLDOMNode* node);
std::vector<Node> GetChildren(IXMLDOMNode* node);
// Without the namespace declarations, which Wine lists unreliably.
std::vector<Node> GetAttributes(IXMLDOMNode* node);
// The namespace declarations that an element carries itself, as detached copies with the values
// that the document holds. What lies below the element is read only when it carries any.
std::vector<Node> GetDeclarations(IXMLDOMNode* node);
bool IsDeclaration(IXMLDOMNode* attribute);
// Adds a namespace declaration ("xmlns" or "xmlns:" and a prefix) unless the element has one of
// that name already: Wine gives a new element the declaration of its own namespace.
void Declare(IXMLDOMNode* element, const _bstr_t& name, const _bstr_t& namespaceUri);

// These two find a few things in a small document in a fraction of the time of one query.
// All elements, in document order.
std::vector<Element> GetElements(IXMLDOMDocument2* document);
// The name has no prefix.
std::optional<_bstr_t> FindAttributeValue(IXMLDOMElement* element, const _bstr_t& name);

// A detached deep copy.
Node Clone(IXMLDOMNode* node);

// A detached element in the context's document. Without a namespace given, a prefix gets the one
// that it has at the context, and a name without a prefix gets none.
Element CreateElement(IXMLDOMNode* context, const _bstr_t& name);
Element CreateElement(IXMLDOMNode* context, const _bstr_t& name, const _bstr_t& namespaceUri);

// Replaces the value of the attribute that is written with this name, or adds one. Without a
// namespace given, a new attribute's prefix gets the one that it has at the element. Wine adds no
// declaration for it, so the element must come to stand below one before it is copied or written.
void SetAttribute(IXMLDOMNode* element, const _bstr_t& name, const _bstr_t& value,
                  const _bstr_t& namespaceUri = {});

// The same for a document whose queries bind no prefixes. A new attribute gets no namespace of its
// own, which Wine would never free.
void SetAttributeAsWritten(IXMLDOMNode* element, const _bstr_t& name, const _bstr_t& value);

// Moves the child to the end of the parent's children, or in front of one of them.
void AppendChild(IXMLDOMNode* parent, IXMLDOMNode* child);
void InsertBefore(IXMLDOMNode* parent, IXMLDOMNode* child, IXMLDOMNode* successor);

// A text as it may stand in an attribute value, between either kind of quotes.
_bstr_t Escape(com::TextView text);

}  // namespace xml
