// Writes the HART responses for a child DTM.
#pragma once

#include <cstdint>

#include "platform/com/Text.h"

// The two status bytes of a HART reply.
struct HartStatus {
  std::uint8_t responseCode = 0;  // with bit 7 set, the flags of a communication error
  std::uint8_t deviceStatus = 0;

  bool IsCommandResponse() const { return (responseCode & 0x80) == 0; }
};

namespace CHartXMLBuilder {

_bstr_t BuildConnectResponse(const _bstr_t& tag, unsigned preambleCount, bool primaryMaster,
                             const _bstr_t& reference, std::uint8_t shortAddress);
_bstr_t BuildDisconnectResponse(const _bstr_t& reference);
// The data is hexadecimal text.
_bstr_t BuildDataExchangeResponse(std::uint8_t commandNumber, const _bstr_t& reference,
                                  HartStatus status, const _bstr_t& data);

}  // namespace CHartXMLBuilder
