// A reading of the bytes on the wire that owes nothing to the DTM's, to judge the DTM by.
#pragma once

#include <optional>
#include <span>

#include "platform/com/Xml.h"
#include "testbed/SimulatedController.h"

namespace testbed {

struct HartFrame {
  std::uint8_t delimiter;
  // With the expansion bytes.
  Bytes address;
  std::uint8_t command;
  // In a reply, two status bytes come first.
  Bytes body;
  // Up to and with the checksum.
  std::size_t size;
};

// Nothing when the bytes end before the frame does. Does not look at the checksum.
std::optional<HartFrame> ReadHartFrame(std::span<const std::uint8_t> bytes);

bool IsSoundRequest(const Bytes& request, const FittedDevice& addressee);

// Whether the first status byte of a reply holds error flags in place of a response code.
inline bool IsCommunicationFault(const HartFrame& reply) { return reply.body.at(0) & 0x80; }

// Whether a scan's result, in either of its forms, names the device's manufacturer and type.
bool ReportsDevice(const xml::Document& result, const SimulatedDevice& device);

// Whether a data-exchange response holds exactly the status and the data of the reply.
bool CarriesReply(const xml::Document& response, const HartFrame& reply);

}  // namespace testbed
