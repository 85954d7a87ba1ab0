// Loads a template into the document that a class keeps, then puts the current language's texts in
// the place of attribute values of the form {key}. A failure passes on as a CBaseException that
// names the class's own methods, as though the class had done the work itself.
#pragma once

#include <optional>

#include "fendral/Base/Location.h"
#include "fendral/Xml/NamespaceManager.h"
#include "platform/com/Xml.h"

class CTemplateLoader {
 public:
  // What becomes of the class's document while a template loads.
  enum class Replacing {
    ReleaseFirst,  // a template that fails leaves no document
    OnceLoaded,    // a template that fails leaves the document as it was
  };

  // The namespaces are those that the class's queries use. The translation is named by the class's
  // own method; without one, values in braces stay as they are.
  CTemplateLoader(const INamespaceManager& namespaces, Replacing replacing,
                  std::optional<Location> translation)
      : namespaces_(namespaces), replacing_(replacing), translation_(std::move(translation)) {}

  void Load(const Location& method, xml::Document& document, const _bstr_t& text) const;
  void LoadFromFile(const Location& method, xml::Document& document, const _bstr_t& path) const;

 private:
  template <class Parse>
  void Replace(const Location& method, xml::Document& document, Parse&& parse) const;

  const INamespaceManager& namespaces_;
  Replacing replacing_;
  std::optional<Location> translation_;
};
