// Reads the choices that a control element or a ControlData offers.
#pragma once

#include "StelmarGUI/Interfaces/Choice.h"
#include "StelmarGUI/Support/XmlUtilities.h"

inline CChoiceCollection ReadChoices(IXMLDOMNode* node) {
  CChoiceCollection choices;
  for (const xml::Node& choice : xml::SelectNodes(node, L".//Choice")) {
    choices.Add({GetXmlAttribute(choice, L"./@caption"), GetXmlAttribute(choice, L"./@tag")});
  }
  return choices;
}
