/*
 * Parses a template with the process-wide loader, without validation, and translates it in place.
 * Load and LoadFromFile differ only in the parse step that they pass to Replace, which decides
 * when the old document goes.
 */
#include "fendral/Xml/TemplateLoader.h"

#include "fendral/Base/CatchLadders.h"
#include "fendral/Xml/Translator.h"
#include "fendral/Xml/XMLLoader.h"

template <class Parse>
void CTemplateLoader::Replace(const Location& method, xml::Document& document,
                              Parse&& parse) const {
  RunWithContext(method, [&] {
    if (replacing_ == Replacing::ReleaseFirst) {
      document.Reset();
    }
    // A parse that throws does not get to this assignment, so with OnceLoaded the old document
    // stays.
    document = parse();
    if (translation_) {
      RunWithContext(*translation_, [&] { CTranslator::TranslateAttributeValues(document); });
    }
  });
}

void CTemplateLoader::Load(const Location& method, xml::Document& document,
                           const _bstr_t& text) const {
  Replace(method, document,
          [&] { return GetXmlLoader()->LoadFromString(text, Validation::Off, namespaces_); });
}

void CTemplateLoader::LoadFromFile(const Location& method, xml::Document& document,
                                   const _bstr_t& path) const {
  Replace(method, document,
          [&] { return GetXmlLoader()->LoadFromFile(path, Validation::Off, namespaces_); });
}
