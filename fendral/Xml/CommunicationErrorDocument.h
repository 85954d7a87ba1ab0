// The document that tells a child DTM that its request failed.
#pragma once

#include "fendral/Base/Enumerations.h"

// Empty texts after the tag are left out.
_bstr_t BuildCommunicationError(CommunicationError error, const _bstr_t& tag,
                                const _bstr_t& errorCode = {}, const _bstr_t& descriptor = {},
                                const _bstr_t& rootNamespace = {});
