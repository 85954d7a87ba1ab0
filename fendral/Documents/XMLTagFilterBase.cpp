/*
 * Carries out the single edits of the tag filters, each as one guarded step: change the tree, then
 * log what was done. A failure is contained in that step, so the calling filter goes on with its
 * next rule. The entry is written after the edit, so a failed edit is not logged as done.
 */
#include "fendral/Documents/XMLTagFilterBase.h"

#include "fendral/Base/CatchLadders.h"
#include "fendral/Xml/XMLUtilities.h"

namespace {

_bstr_t Quote(const _bstr_t& name) { return L"\"" + name + L"\""; }

_bstr_t QuoteName(const xml::Node& node) { return Quote(xml::GetName(node)); }

}  // namespace

void CXMLTagFilterBase::RemoveXMLAttribute(const xml::Node& element, const _bstr_t& name,
                                           const wchar_t* document, LogLevel level) const noexcept {
  RunLogged(owner_, [&] {
    CXMLUtilities::RemoveXMLAttribute(element, name);
    // Tested first, so the message is not put together for a level that nobody logs.
    if (IsLogged(level)) {
      Log(level, owner_, "CXMLTagFilterBase::RemoveXMLAttribute",
          L"Removed attribute " + Quote(name) + L" from node " + QuoteName(element) + L" in " +
              document);
    }
  });
}

void CXMLTagFilterBase::RemoveXMLElement(const xml::Node& node, const wchar_t* document,
                                         LogLevel level) const noexcept {
  RunLogged(owner_, [&] {
    CXMLUtilities::RemoveXMLElement(node);
    if (IsLogged(level)) {
      // The node has left the tree but is still held by the caller, so its name can be read.
      Log(level, owner_, "CXMLTagFilterBase::RemoveXMLElement",
          L"Removed element " + QuoteName(node) + L" from " + document);
    }
  });
}

void CXMLTagFilterBase::ReplaceXMLElement(const xml::Node& oldNode, const xml::Node& newNode,
                                          const wchar_t* document, LogLevel level) const noexcept {
  RunLogged(owner_, [&] {
    CXMLUtilities::ReplaceXMLElement(oldNode, newNode);
    if (IsLogged(level)) {
      Log(level, owner_, "CXMLTagFilterBase::ReplaceXMLElement",
          L"Replaced element " + QuoteName(oldNode) + L" with " + QuoteName(newNode) + L" from " +
              document);
    }
  });
}
