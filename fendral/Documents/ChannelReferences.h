// The part of a parameter document that lists the DTM's channels with their protocols and modes.
#pragma once

#include "platform/com/Xml.h"
#include "platform/idl/Fdt.h"

// Puts fdt:ChannelReferences in front of the children of DtmDevice, if there is anything to list.
// A document with an internal topology gets only the channels that it does not refer to already.
void AddChannelReferences(const xml::Document& document, IFdtChannelCollection* channels);
