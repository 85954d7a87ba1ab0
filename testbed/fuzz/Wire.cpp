#include "testbed/fuzz/Wire.h"

#include <algorithm>

#include "testbed/fuzz/Target.h"

namespace testbed {
namespace {

using Operation = SimulatedController::Operation;

constexpr std::size_t kSequenceSize = 4;
constexpr std::size_t kOperationAt = 12;
constexpr std::uint8_t kShortRequest = 0x02;
constexpr std::uint8_t kLongRequest = 0x82;

// Behind the sequence number.
Bytes MakeHeader(Operation operation, const FittedDevice& addressee) {
  if (operation == Operation::Check) {
    return {0x10, 0, 0, 0, 0, 1, 2, 3, 0, 0, 0, 0};
  }
  const std::uint8_t slot = addressee.slot;
  const std::uint8_t channel = addressee.channel;
  return {0x10, 0, 0, 0, 0, 0, slot, channel, static_cast<std::uint8_t>(operation), 0, 0, 0};
}

std::wstring ToHex(std::span<const std::uint8_t> bytes) {
  std::wstring text;
  for (const std::uint8_t byte : bytes) {
    text += {L"0123456789ABCDEF"[byte / 16], L"0123456789ABCDEF"[byte % 16]};
  }
  return text;
}

}  // namespace

std::optional<HartFrame> ReadHartFrame(std::span<const std::uint8_t> bytes) {
  if (bytes.empty()) {
    return std::nullopt;
  }
  const std::size_t addressSize = (bytes[0] & 0x80 ? 5 : 1) + (bytes[0] >> 5 & 3);
  const std::size_t bodyAt = addressSize + 3;
  if (bytes.size() <= bodyAt || bytes.size() <= bodyAt + bytes[bodyAt - 1]) {
    return std::nullopt;
  }
  const auto address = bytes.subspan(1, addressSize);
  const auto body = bytes.subspan(bodyAt, bytes[bodyAt - 1]);
  return HartFrame{bytes[0],
                   {address.begin(), address.end()},
                   bytes[bodyAt - 2],
                   {body.begin(), body.end()},
                   bodyAt + body.size() + 1};
}

bool IsSoundRequest(const Bytes& request, const FittedDevice& addressee) {
  const auto operation = static_cast<Operation>(request[kOperationAt]);
  const auto header = std::span(request).first(SimulatedController::kHeaderSize);
  const auto payload = std::span(request).subspan(header.size());
  if (operation > Operation::Read ||
      !std::ranges::equal(header.subspan(kSequenceSize), MakeHeader(operation, addressee))) {
    return false;
  }
  const auto frame = ReadHartFrame(payload);
  return operation != Operation::Send ||
         (frame && frame->size == payload.size() && Parity(payload) == 0 &&
          (frame->delimiter == kShortRequest || frame->delimiter == kLongRequest));
}

bool CarriesReply(const xml::Document& response, const HartFrame& reply) {
  const wchar_t* const firstStatus =
      IsCommunicationFault(reply) ? L"//CommunicationStatus/@value" : L"//CommandResponse/@value";
  return FindFirst(response, firstStatus) == std::to_wstring(reply.body.at(0)) &&
         FindFirst(response, L"//@deviceStatus") == std::to_wstring(reply.body.at(1)) &&
         FindFirst(response, L"//@byteArray") == ToHex(std::span(reply.body).subspan(2));
}

bool ReportsDevice(const xml::Document& result, const SimulatedDevice& device) {
  const auto has = [&](const wchar_t* query, const wchar_t* topologyQuery, int number) {
    return FindFirst(result, query) == std::to_wstring(number) ||
           FindFirst(result, topologyQuery) == std::to_wstring(number);
  };
  return result &&
         has(L"//@hartident:manufacturerIdentificationCode", L"//@fdthart:manufacturerId",
             device.manufacturer) &&
         has(L"//@hartident:deviceTypeID", L"//@fdthart:deviceTypeId", device.deviceType);
}

}  // namespace testbed
