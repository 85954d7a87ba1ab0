// Puts the texts of the current language into a document.
#pragma once

#include "platform/com/Xml.h"

class CTranslator {
 public:
  // Replaces every attribute value of the form {key} in the node's document.
  static void TranslateAttributeValues(IXMLDOMNode* node);
};
