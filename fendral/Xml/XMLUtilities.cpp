/*
 * Reads and edits DOM nodes that callers address by query, on top of the xml helpers. Functions
 * that check their arguments hand their own name to the helpers in the unnamed namespace, so an
 * exception carries the place the caller knows. Value reads share one selection step that chooses
 * between raising and answering null, and ordered insertion shares one search for the sibling to
 * insert before. Nothing is kept between calls; the only state is the document behind the nodes
 * passed in.
 */
#include "fendral/Xml/XMLUtilities.h"

#include <algorithm>

#include "fendral/Base/BaseException.h"

namespace CXMLUtilities {
namespace {

void RequireArgument(bool present, const Location& method) {
  if (!present) {
    throw CBaseException(method, ErrorCode::InvalidArgument);
  }
}

// Returning does not prove presence: with kOptional a missing item passes silently, so the caller
// still has to deal with it.
void CheckPresence(bool present, Presence presence, const Location& method, ErrorCode code,
                   const _bstr_t& name) {
  if (!present && presence == kRequired) {
    throw CBaseException(method, code, name);
  }
}

xml::Node SelectValueNode(const Location& method, IXMLDOMNode* node, const _bstr_t& query,
                          Presence presence) {
  RequireArgument(node, method);
  const xml::Node selected = xml::SelectNode(node, query);
  CheckPresence(selected, presence, method, ErrorCode::InvalidXPath, query);
  return selected;
}

// Unlike SelectValueNode, this answers null for a query without a match and leaves it to the
// caller whether that is an error.
xml::Node SelectOrSelf(const Location& method, IXMLDOMNode* node, const _bstr_t& query) {
  RequireArgument(node, method);
  return com::IsEmpty(query) ? xml::Node(node) : xml::SelectNode(node, query);
}

// A detached node, or the document itself, has no parent and so counts as an invalid argument just
// like null.
xml::Node RequireParent(const Location& method, IXMLDOMNode* node) {
  RequireArgument(node, method);
  const xml::Node parent = xml::GetParent(node);
  RequireArgument(parent, method);
  return parent;
}

// A node written as p:item answers to both "item" and "p:item". The prefix is compared as text,
// not by the namespace it stands for.
bool HasName(IXMLDOMNode* node, com::TextView name) {
  return com::Equals(xml::GetBaseName(node), name) || com::Equals(xml::GetName(node), name);
}

// Inserts in front of the first child that is not to be passed.
void InsertAfter(IXMLDOMNode* parent, IXMLDOMNode* child, auto isPassed) {
  // The search stops at the first child that is not passed, whatever follows it: with children a,
  // b, a and only a passed, the new child lands before b. If all are passed, or there are none, it
  // is appended.
  const std::vector<xml::Node> siblings = xml::GetChildren(parent);
  const auto successor = std::ranges::find_if_not(siblings, isPassed);
  if (successor != siblings.end()) {
    xml::InsertBefore(parent, child, *successor);
  } else {
    xml::AppendChild(parent, child);
  }
}

}  // namespace

_bstr_t GetNodeValue(IXMLDOMNode* node, const _bstr_t& query, Presence presence) {
  const xml::Node selected = SelectValueNode("CXMLUtilities::GetNodeValue", node, query, presence);
  return selected ? xml::GetValue(selected) : _bstr_t(L"");
}

_variant_t GetNodeValueVariant(IXMLDOMNode* node, const _bstr_t& query, Presence presence) {
  const xml::Node selected =
      SelectValueNode("CXMLUtilities::GetNodeValueVariant", node, query, presence);
  if (!selected) {
    // An optional miss becomes a string variant, not VT_EMPTY, so it converts to text like a found
    // value.
    return L"";
  }
  _variant_t value;
  // An element has no value of its own in the DOM, so selecting one yields a null variant here
  // rather than its text.
  com::Check(selected->get_nodeValue(&value));
  return value;
}

void SetNodeValue(IXMLDOMNode* node, const _bstr_t& query, const _bstr_t& value) {
  if (const xml::Node selected = node ? xml::SelectNode(node, query) : nullptr) {
    xml::SetValue(selected, value);
  }
}

_bstr_t GetAttributeValue(IXMLDOMNode* node, const _bstr_t& query, const _bstr_t& name,
                          Presence presence) {
  const Location method = "CXMLUtilities::GetAttributeValue";
  const xml::Node element = SelectOrSelf(method, node, query);
  // A match that is not an element, such as a text node, is treated like no match, because it can
  // hold no attributes. The error then names the query, while a missing attribute further down is
  // reported by its own name.
  if (!element || !xml::IsElement(element)) {
    CheckPresence(false, presence, method, ErrorCode::InvalidXPath, query);
    return L"";
  }
  // A declaration can answer only where no attribute does.
  for (const auto& attributes : {xml::GetAttributes, xml::GetDeclarations}) {
    for (const xml::Node& attribute : attributes(element)) {
      // The first match in list order wins: on an element with p:id and q:id, the bare name id
      // answers whichever is listed first. Pass the prefix where that matters.
      if (HasName(attribute, name)) {
        return xml::GetValue(attribute);
      }
    }
  }
  CheckPresence(false, presence, method, ErrorCode::MissingAttribute, name);
  return L"";
}

void SetAttributeValue(IXMLDOMNode* node, const _bstr_t& query, const _bstr_t& name,
                       const _bstr_t& value) {
  const xml::Node target = SelectOrSelf("CXMLUtilities::SetAttributeValue", node, query);
  if (!target) {
    return;
  }
  // The query also finds an attribute that the document writes with another prefix.
  if (const xml::Node attribute = xml::SelectNode(target, L"./@" + name)) {
    xml::SetValue(attribute, value);
  } else {
    // A bare name does not match a prefixed attribute in the query above, unlike in
    // GetAttributeValue, so it adds an unprefixed attribute beside the prefixed one.
    xml::SetAttribute(target, name, value);
  }
}

void RemoveXMLAttribute(IXMLDOMNode* node, const _bstr_t& name) {
  const xml::Element element = com::TryQuery<IXMLDOMElement>(node);
  // Wine frees an attribute that is not handed out, even while the caller still refers to it.
  com::Ptr<IXMLDOMNamedNodeMap> attributes;
  xml::Node removed;
  // The terms must stay in this order: the map comes from the element and the removal goes through
  // the map, and && stops at the first failure before a null pointer is used.
  RequireArgument(element && SUCCEEDED(element->get_attributes(attributes.Put())) &&
                      SUCCEEDED(attributes->removeNamedItem(name, removed.Put())),
                  "CXMLUtilities::RemoveXMLAttribute");
}

void RemoveXMLElement(IXMLDOMNode* node) {
  const Location method = "CXMLUtilities::RemoveXMLElement";
  xml::Node removed;
  com::Check(RequireParent(method, node)->removeChild(node, removed.Put()));
  RequireArgument(removed, method);
}

void ReplaceXMLElement(IXMLDOMNode* oldNode, IXMLDOMNode* newNode) {
  const Location method = "CXMLUtilities::ReplaceXMLElement";
  // Checked first because replaceChild takes a null new node as a request to remove the old one
  // without a replacement.
  RequireArgument(newNode, method);
  xml::Node replaced;
  com::Check(RequireParent(method, oldNode)->replaceChild(newNode, oldNode, replaced.Put()));
  RequireArgument(replaced, method);
}

void AppendChild(IXMLDOMNode* parent, IXMLDOMNode* child, Transfer transfer, Position position) {
  // A moved child leaves its present parent when the DOM inserts it. With kClone the original
  // stays in place, and the caller gets no pointer to the inserted copy.
  const xml::Node added = transfer == kClone ? xml::Clone(child) : xml::Node(child);
  if (position == kAsFirst) {
    // Passing no sibling makes the first child the successor; an empty parent gets a plain append.
    InsertAfter(parent, added, [](const xml::Node&) { return false; });
  } else {
    xml::AppendChild(parent, added);
  }
}

void AppendChildAt(IXMLDOMNode* root, const _bstr_t& query, IXMLDOMNode* child, Transfer transfer,
                   Position position) {
  AppendChild(xml::SelectNode(root, query), child, transfer, position);
}

void InsertAfterPredecessors(IXMLDOMNode* parent, IXMLDOMNode* child,
                             std::span<const wchar_t* const> names) {
  InsertAfter(parent, child, [&](const xml::Node& sibling) {
    return std::ranges::any_of(names, [&](const wchar_t* name) { return HasName(sibling, name); });
  });
}

// Rebuilds the tree node by node, which lets the top element take another name while it keeps the
// namespace of the source. The recursive calls give no name, so descendants keep theirs.
xml::Node CloneNode(IXMLDOMNode* source, const _bstr_t& name) {
  const Location method = "CXMLUtilities::CloneNode";
  RequireArgument(source, method);
  const _bstr_t copyName = com::IsEmpty(name) ? xml::GetName(source) : name;
  // Windows refuses to name an element "#text" or "#comment"; Wine would create it.
  com::Check(com::StartsWith(copyName, L"#") ? E_FAIL : S_OK);
  const xml::Element copy = xml::CreateElement(source, copyName, xml::GetNamespace(source));
  if (!copy) {
    throw CBaseException(method, ErrorCode::UnknownError, L"Fail to create new XML node.");
  }
  for (const xml::Node& attribute : xml::GetAttributes(source)) {
    xml::SetAttribute(copy, xml::GetName(attribute), xml::GetValue(attribute),
                      xml::GetNamespace(attribute));
  }
  // Declarations are copied by a call of their own, which also preserves a prefix that is used
  // only inside an attribute value.
  for (const xml::Node& declaration : xml::GetDeclarations(source)) {
    xml::Declare(copy, xml::GetName(declaration), xml::GetValue(declaration));
  }
  // A text or comment child meets the name check above as "#text" or "#comment" and ends the whole
  // copy with E_FAIL.
  for (const xml::Node& child : xml::GetChildren(source)) {
    xml::AppendChild(copy, CloneNode(child));
  }
  return copy;
}

}  // namespace CXMLUtilities
