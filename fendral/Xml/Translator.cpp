/*
 * Swaps attribute values in braces for localized texts.
 */
#include "fendral/Xml/Translator.h"

#include "fendral/Base/BaseException.h"
#include "fendral/Base/LanguageSupport.h"

void CTranslator::TranslateAttributeValues(IXMLDOMNode* node) {
  if (!node) {
    throw CBaseException("CTranslator::TranslateAttributeValues", ErrorCode::InvalidArgument);
  }
  // The path starts at the document root, so attributes outside the given node change too.
  for (const xml::Node& attribute : xml::SelectNodes(node, L"//@*")) {
    const _bstr_t value = xml::GetValue(attribute);
    const com::TextView text = value;
    if (text.starts_with(L'{') && text.ends_with(L'}')) {
      // {Title} has 7 characters; the 5 from index 1 are the key Title.
      xml::SetValue(attribute, GetLocalizedText(com::ToText(text.substr(1, text.size() - 2))));
    }
  }
}
