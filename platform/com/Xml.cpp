#include "platform/com/Xml.h"

#include <algorithm>
#include <cwctype>
#include <iterator>
#include <mutex>
#include <string>

#include "platform/com/Numbers.h"
#include "platform/com/Paths.h"
#include "platform/com/Scoped.h"

namespace xml {
namespace {

using com::Check;
using com::Require;
using com::TextView;

constexpr CLSID kDomDocument30 = {
    0xF5078F32, 0xC551, 0x11D3, {0x89, 0xB9, 0x00, 0x00, 0xF8, 0x1F, 0xE2, 0x21}};
constexpr CLSID kSchemaCache30 = {
    0xF5078F34, 0xC551, 0x11D3, {0x89, 0xB9, 0x00, 0x00, 0xF8, 0x1F, 0xE2, 0x21}};
constexpr wchar_t kSelectionNamespaces[] = L"SelectionNamespaces";

// Looking the class up costs sixty times as much as a small document, so its factory is kept. The
// class serves every kind of apartment, and pinning MSXML keeps the factory valid after COM has
// shut down and started again.
IClassFactory* GetDocumentFactory() {
  static std::mutex mutex;
  static com::NeverDestroyed<com::Ptr<IClassFactory>> factory;
  const std::lock_guard lock(mutex);
  if (!*factory) {
    Check(CoGetClassObject(kDomDocument30, CLSCTX_INPROC_SERVER, nullptr, IID_IClassFactory,
                           factory->PutVoid()));
    const void* methodTable = *reinterpret_cast<void**>(factory->Get());
    com::PinModule(methodTable);
  }
  return *factory;
}

_bstr_t ReadText(IXMLDOMNode* node, HRESULT (STDMETHODCALLTYPE IXMLDOMNode::*getter)(BSTR*)) {
  _bstr_t text;
  Check((Require(node)->*getter)(text.GetAddress()));
  return text;
}

// Wine's list of attributes counts a default namespace, but fails to deliver an item for it.
template <class Collection>
std::vector<Node> ToVector(const com::Ptr<Collection>& collection) {
  long count = 0;
  if (collection) {
    Check(collection->get_length(&count));
  }
  std::vector<Node> nodes;
  for (long index = 0; index < count; ++index) {
    Node node;
    collection->get_item(index, node.Put());
    if (node) {
      nodes.push_back(std::move(node));
    }
  }
  return nodes;
}

// The namespace that a text declares for the prefix; empty when it declares none.
std::wstring FindDeclaration(TextView text, std::wstring_view prefix, wchar_t quote) {
  const std::wstring start = L"xmlns:" + std::wstring(prefix) + L'=' + quote;
  const std::size_t position = text.find(start);
  if (position == text.npos) {
    return {};
  }
  const std::wstring_view rest = text.substr(position + start.size());
  return std::wstring(rest.substr(0, rest.find(quote)));
}

std::wstring GetBoundNamespace(IXMLDOMNode* context, std::wstring_view prefix) {
  _variant_t property;
  Check(GetDocument(context)->getProperty(_bstr_t(kSelectionNamespaces), &property));
  return FindDeclaration(V_VT(&property) == VT_BSTR ? V_BSTR(&property) : nullptr, prefix, L'\'');
}

// Read from the element's tag, since Wine's list of attributes loses declarations.
std::wstring GetDeclaredNamespace(const Node& element, std::wstring_view prefix) {
  Node tag;
  Check(element->cloneNode(VARIANT_FALSE, tag.Put()));
  return FindDeclaration(ReadText(tag, &IXMLDOMNode::get_xml), prefix, L'"');
}

Node FindAttribute(IXMLDOMNode* element, TextView name) {
  for (const Node& attribute : GetAttributes(element)) {
    if (com::Equals(GetName(attribute), name)) {
      return attribute;
    }
  }
  return nullptr;
}

// The namespace of a name's prefix as declared at the context or above it, else as bound.
_bstr_t ResolvePrefix(IXMLDOMNode* context, TextView name) {
  const std::size_t colon = name.find(L':');
  if (colon == name.npos) {
    return {};
  }
  const std::wstring prefix(name.substr(0, colon));
  const Element root = GetRoot(GetDocument(context));
  for (Node node : {Node(context), Node(root)}) {
    for (; node && IsElement(node); node = GetParent(node)) {
      if (com::Equals(ReadText(node, &IXMLDOMNode::get_prefix), prefix)) {
        return GetNamespace(node);
      }
      if (const std::wstring declared = GetDeclaredNamespace(node, prefix); !declared.empty()) {
        return com::ToText(declared);
      }
    }
  }
  return com::ToText(GetBoundNamespace(context, prefix));
}

// Wine fails a query for an attribute whose prefix is not bound, where Windows matches the name as
// written. This spells that match out.
_bstr_t MatchUnboundAttributesByName(IXMLDOMNode* context, TextView query) {
  const auto isNameCharacter = [](wchar_t c) {
    return std::iswalnum(c) || std::wstring_view(L":_-.").find(c) != std::wstring_view::npos;
  };
  std::wstring result;
  for (auto next = query.begin(); next != query.end();) {
    const auto start = next++;
    if (*start == L'\'' || *start == L'"') {
      const auto closingQuote = std::find(next, query.end(), *start);
      next = closingQuote == query.end() ? closingQuote : closingQuote + 1;
    } else if (*start == L'@') {
      next = std::find_if_not(next, query.end(), isNameCharacter);
      const std::wstring name(start + 1, next);
      const std::size_t colon = name.find(L':');
      if (colon != name.npos && GetBoundNamespace(context, name.substr(0, colon)).empty()) {
        result += L"attribute::node()[name()='" + name + L"']";
        continue;
      }
    }
    result.append(start, next);
  }
  return com::ToText(result);
}

template <class Result>
com::Ptr<Result> Select(IXMLDOMNode* context, const _bstr_t& query,
                        HRESULT (STDMETHODCALLTYPE IXMLDOMNode::*select)(BSTR, Result**)) {
  com::Ptr<Result> result;
  const HRESULT status = (Require(context)->*select)(query, result.Put());
  if (FAILED(status) &&
      FAILED((context->*select)(MatchUnboundAttributesByName(context, query), result.Put()))) {
    Check(status);
  }
  return result;
}

// No reference can stand for these characters either, and MSXML would write them all the same.
std::wstring ReplaceForbidden(TextView text) {
  constexpr wchar_t kReplacement = 0xFFFD;
  std::wstring allowed(text);
  for (wchar_t* c = allowed.data(); c != allowed.data() + allowed.size(); ++c) {
    if (IS_SURROGATE_PAIR(c[0], c[1])) {
      ++c;
    } else if ((*c < L' ' && *c != L'\t' && *c != L'\n' && *c != L'\r') || IS_HIGH_SURROGATE(*c) ||
               IS_LOW_SURROGATE(*c) || *c > kReplacement) {
      *c = kReplacement;
    }
  }
  return allowed;
}

// The DOM takes a value only as far as its first zero character.
_variant_t ToValue(const _bstr_t& text) { return ReplaceForbidden(com::CStr(text)).c_str(); }

// The DOM's shorter ways to create a node leave a prefixed name outside its namespace under Wine.
Node CreateNode(IXMLDOMNode* context, DOMNodeType type, const _bstr_t& name,
                const _bstr_t& namespaceUri) {
  Node node;
  Check(GetDocument(context)->createNode(_variant_t(static_cast<long>(type)), name,
                                         com::ToText(namespaceUri), node.Put()));
  return node;
}

// One reference of an attribute value, without its '&' and ';'.
std::optional<std::wstring> DecodeReference(TextView name) {
  constexpr std::pair<std::wstring_view, wchar_t> kEntities[] = {
      {L"amp", L'&'}, {L"lt", L'<'}, {L"gt", L'>'}, {L"quot", L'"'}, {L"apos", L'\''}};
  for (const auto& [entity, character] : kEntities) {
    if (name == entity) {
      return std::wstring(1, character);
    }
  }
  const bool hexadecimal = name.starts_with(L"#x");
  const TextView digits = name.substr(hexadecimal ? 2 : 1);
  // The C library counts other scripts' digits too.
  const auto isDigit = [&](wchar_t c) {
    return (c >= L'0' && c <= L'9') ||
           (hexadecimal && ((c >= L'a' && c <= L'f') || (c >= L'A' && c <= L'F')));
  };
  if (!name.starts_with(L'#') || digits.empty() || !std::ranges::all_of(digits, isDigit)) {
    return std::nullopt;
  }
  // Too few digits fit in a reference for the number to overflow.
  const std::uint32_t code = com::ParseUInt32(digits, hexadecimal ? 16 : 10);
  if (code == 0 || (code >= 0xD800 && code <= 0xDFFF) || code > 0x10FFFF) {
    return std::nullopt;
  }
  if (code < 0x10000) {
    return std::wstring(1, static_cast<wchar_t>(code));
  }
  return std::wstring{static_cast<wchar_t>(0xD800 + ((code - 0x10000) >> 10)),
                      static_cast<wchar_t>(0xDC00 + ((code - 0x10000) & 0x3FF))};
}

// An attribute value as a serialiser wrote it. What is no reference stays as it stands, since
// Wine writes the '&' of a declaration unescaped.
std::wstring Unescape(TextView text) {
  constexpr std::size_t kLongestReference = std::size(L"&#x10FFFF;") - 1;
  std::wstring plain;
  plain.reserve(text.size());
  for (std::size_t next = 0; next < text.size();) {
    const std::size_t end =
        text[next] == L'&' ? text.substr(next, kLongestReference).find(L';') : text.npos;
    const std::optional<std::wstring> decoded =
        end == text.npos ? std::nullopt : DecodeReference(text.substr(next + 1, end - 1));
    if (decoded) {
      plain += *decoded;
      next += end + 1;
    } else {
      plain += text[next++];
    }
  }
  return plain;
}

// Wine's list of attributes holds declarations unreliably: an empty item for a default namespace,
// or one declaration in the place of another. An element's own XML, unlike a copy's, shows exactly
// the declarations that it carries, in double quotes. It shows the whole subtree too, so it is read
// only for an element whose list holds a declaration or an empty item.
std::vector<Node> ReadDeclarations(IXMLDOMNode* element) {
  const _bstr_t xmlText = ReadText(element, &IXMLDOMNode::get_xml);
  const TextView text = xmlText;
  constexpr wchar_t kSpace[] = L" \t\r\n";
  std::vector<Node> declarations;
  for (std::size_t next = text.find_first_of(L" \t\r\n/>"); next < text.size();) {
    const std::size_t start = text.find_first_not_of(kSpace, next);
    const std::size_t equals = text.find(L'=', start);
    if (start == text.npos || text[start] == L'>' || text[start] == L'/' || equals == text.npos ||
        equals + 1 == text.size()) {
      break;
    }
    const std::size_t end = text.find(text[equals + 1], equals + 2);
    const TextView name = text.substr(start, equals - start);
    if (name == L"xmlns" || name.starts_with(L"xmlns:")) {
      const Node declaration = CreateNode(element, NODE_ATTRIBUTE, com::ToText(name), {});
      SetValue(declaration, com::ToText(Unescape(text.substr(equals + 2, end - equals - 2))));
      declarations.push_back(declaration);
    }
    next = end == text.npos ? end : end + 1;
  }
  return declarations;
}

// Without serialising anything. Wine counts a declaration among the attributes even where it
// delivers no item for it.
bool CarriesDeclarations(IXMLDOMNode* element) {
  com::Ptr<IXMLDOMNamedNodeMap> attributes;
  Check(element->get_attributes(attributes.Put()));
  long count = 0;
  Check(attributes->get_length(&count));
  const std::vector<Node> items = ToVector(attributes);
  return std::ssize(items) < count || std::ranges::any_of(items, IsDeclaration);
}

}  // namespace

Document CreateDocument() noexcept {
  Document document;
  com::Attempt([&] {
    GetDocumentFactory()->CreateInstance(nullptr, __uuidof(IXMLDOMDocument2), document.PutVoid());
  });
  return document;
}

SchemaCache CreateSchemaCache() noexcept {
  return com::CreateInstance<IXMLDOMSchemaCollection>(kSchemaCache30);
}

bool LoadText(IXMLDOMDocument2* document, const _bstr_t& text) {
  VARIANT_BOOL loaded = VARIANT_FALSE;
  Check(Require(document)->loadXML(text, &loaded));
  return loaded != VARIANT_FALSE;
}

void SetSelectionNamespaces(IXMLDOMDocument2* document, const _bstr_t& declarations) {
  Check(Require(document)->setProperty(_bstr_t(kSelectionNamespaces), _variant_t(declarations)));
}

Node SelectNode(IXMLDOMNode* context, const _bstr_t& query) {
  return Select(context, query, &IXMLDOMNode::selectSingleNode);
}

std::vector<Node> SelectNodes(IXMLDOMNode* context, const _bstr_t& query) {
  return ToVector(Select(context, query, &IXMLDOMNode::selectNodes));
}

_bstr_t GetName(IXMLDOMNode* node) { return ReadText(node, &IXMLDOMNode::get_nodeName); }

_bstr_t GetBaseName(IXMLDOMNode* node) { return ReadText(node, &IXMLDOMNode::get_baseName); }

_bstr_t GetNamespace(IXMLDOMNode* node) { return ReadText(node, &IXMLDOMNode::get_namespaceURI); }

bool IsElement(IXMLDOMNode* node) {
  DOMNodeType type = NODE_INVALID;
  Check(Require(node)->get_nodeType(&type));
  return type == NODE_ELEMENT;
}

_bstr_t GetValue(IXMLDOMNode* node) {
  _variant_t value;
  Check(Require(node)->get_nodeValue(&value));
  return value;
}

void SetValue(IXMLDOMNode* node, const _bstr_t& value) {
  Check(Require(node)->put_nodeValue(ToValue(value)));
}

_bstr_t GetText(IXMLDOMNode* node) { return ReadText(node, &IXMLDOMNode::get_text); }

_bstr_t GetXml(IXMLDOMNode* node) {
  // Wine writes inherited declarations only for a copy.
  return ReadText(IsElement(node) ? Clone(node) : Node(node), &IXMLDOMNode::get_xml);
}

Document GetDocument(IXMLDOMNode* node) {
  if (Document itself = com::TryQuery<IXMLDOMDocument2>(Require(node))) {
    return itself;
  }
  com::Ptr<IXMLDOMDocument> owner;
  Check(node->get_ownerDocument(owner.Put()));
  return com::Query<IXMLDOMDocument2>(owner);
}

Element GetRoot(IXMLDOMDocument2* document) {
  Element root;
  Check(Require(document)->get_documentElement(root.Put()));
  return root;
}

Node GetParent(IXMLDOMNode* node) {
  Node parent;
  Check(Require(node)->get_parentNode(parent.Put()));
  return parent;
}

std::vector<Node> GetChildren(IXMLDOMNode* node) {
  std::vector<Node> children;
  Node child;
  Check(Require(node)->get_firstChild(child.Put()));
  while (child) {
    children.push_back(child);
    Check(children.back()->get_nextSibling(child.Put()));
  }
  return children;
}

std::vector<Node> GetAttributes(IXMLDOMNode* node) {
  com::Ptr<IXMLDOMNamedNodeMap> attributes;
  Check(Require(node)->get_attributes(attributes.Put()));
  std::vector<Node> nodes = ToVector(attributes);
  std::erase_if(nodes, [](const Node& attribute) { return IsDeclaration(attribute); });
  return nodes;
}

std::vector<Node> GetDeclarations(IXMLDOMNode* node) {
  return IsElement(node) && CarriesDeclarations(node) ? ReadDeclarations(node)
                                                      : std::vector<Node>();
}

bool IsDeclaration(IXMLDOMNode* attribute) {
  const _bstr_t name = GetName(attribute);
  return name == L"xmlns" || com::StartsWith(name, L"xmlns:");
}

void Declare(IXMLDOMNode* element, const _bstr_t& name, const _bstr_t& namespaceUri) {
  const std::vector<Node> present = ReadDeclarations(element);
  if (std::ranges::none_of(present,
                           [&](const Node& other) { return com::Equals(GetName(other), name); })) {
    Check(com::Query<IXMLDOMElement>(element)->setAttribute(name, ToValue(namespaceUri)));
  }
}

std::vector<Element> GetElements(IXMLDOMDocument2* document) {
  std::vector<Element> elements;
  // No recursion, because the document may be as deep as its author likes.
  for (std::vector<Node> pending = {GetRoot(document)}; !pending.empty();) {
    const Element element = com::Query<IXMLDOMElement>(pending.back());
    pending.pop_back();
    if (element) {
      elements.push_back(element);
      const std::vector<Node> children = GetChildren(element);
      pending.insert(pending.end(), children.rbegin(), children.rend());
    }
  }
  return elements;
}

std::optional<_bstr_t> FindAttributeValue(IXMLDOMElement* element, const _bstr_t& name) {
  _variant_t value;
  Check(Require(element)->getAttribute(name, &value));
  return V_VT(&value) == VT_BSTR ? std::optional(_bstr_t(value)) : std::nullopt;
}

Node Clone(IXMLDOMNode* node) {
  Node copy;
  Check(Require(node)->cloneNode(VARIANT_TRUE, copy.Put()));
  return copy;
}

Element CreateElement(IXMLDOMNode* context, const _bstr_t& name) {
  return CreateElement(context, name, ResolvePrefix(context, name));
}

Element CreateElement(IXMLDOMNode* context, const _bstr_t& name, const _bstr_t& namespaceUri) {
  return com::Query<IXMLDOMElement>(CreateNode(context, NODE_ELEMENT, name, namespaceUri));
}

void SetAttribute(IXMLDOMNode* element, const _bstr_t& name, const _bstr_t& value,
                  const _bstr_t& namespaceUri) {
  if (com::IsEmpty(namespaceUri) && !com::Contains(name, L":")) {
    SetAttributeAsWritten(element, name, value);
    return;
  }
  if (const Node existing = FindAttribute(element, name)) {
    SetValue(existing, value);
    return;
  }
  const Node attribute =
      CreateNode(element, NODE_ATTRIBUTE, name,
                 com::IsEmpty(namespaceUri) ? ResolvePrefix(element, name) : namespaceUri);
  SetValue(attribute, value);
  com::Ptr<IXMLDOMNamedNodeMap> attributes;
  Check(element->get_attributes(attributes.Put()));
  Check(attributes->setNamedItem(attribute, Node().Put()));
}

void SetAttributeAsWritten(IXMLDOMNode* element, const _bstr_t& name, const _bstr_t& value) {
  // Left to itself, Wine would double an attribute that has a prefix.
  if (const Node existing = com::Contains(name, L":") ? FindAttribute(element, name) : nullptr) {
    SetValue(existing, value);
  } else {
    Check(com::Query<IXMLDOMElement>(element)->setAttribute(name, ToValue(value)));
  }
}

void AppendChild(IXMLDOMNode* parent, IXMLDOMNode* child) {
  Check(Require(parent)->appendChild(Require(child), Node().Put()));
}

void InsertBefore(IXMLDOMNode* parent, IXMLDOMNode* child, IXMLDOMNode* successor) {
  const _variant_t reference(static_cast<IDispatch*>(Require(successor)));
  Check(Require(parent)->insertBefore(Require(child), reference, Node().Put()));
}

_bstr_t Escape(TextView text) {
  std::wstring escaped;
  escaped.reserve(text.size());
  for (const wchar_t c : ReplaceForbidden(text)) {
    switch (c) {
      case L'&':
        escaped += L"&amp;";
        break;
      case L'<':
        escaped += L"&lt;";
        break;
      case L'>':
        escaped += L"&gt;";
        break;
      case L'"':
        escaped += L"&quot;";
        break;
      case L'\'':
        escaped += L"&apos;";
        break;
      case L'\t':
      case L'\n':
      case L'\r':  // a parser would turn these three into blanks
        escaped += L"&#" + std::to_wstring(c) + L';';
        break;
      default:
        escaped += c;
    }
  }
  return com::ToText(escaped);
}

}  // namespace xml
