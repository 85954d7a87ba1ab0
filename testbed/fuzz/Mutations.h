// Ways to damage an input.
#pragma once

#include <string>

#include "platform/com/Text.h"
#include "testbed/SimulatedDevice.h"
#include "testbed/fuzz/Random.h"

namespace testbed {

// Flips, overwrites, drops, inserts or cuts off bytes, once or a few times.
void MutateBytes(Bytes& bytes, Random& random);

// A value for a length or a count.
std::uint32_t PickExtremeNumber(Random& random);

// An awkward number or text, as it may stand between quotes in XML.
std::wstring PickAwkwardText(Random& random);

// Mostly changes attributes and elements, which leaves the document well-formed; now and then
// damages its characters. The document must have no comment and no ">" in an attribute value.
_bstr_t MutateXml(com::TextView document, Random& random);

}  // namespace testbed
