#include "VarnelDTMCommon/ControllerMessages.h"

namespace {

constexpr std::uint32_t kRequestMark = 0x10000000;
constexpr std::uint32_t kAnswerMark = 0x3030;

// Positions in the header of an answer.
constexpr std::size_t kSequenceAt = 0;
constexpr std::size_t kTypeAt = 4;
constexpr std::size_t kMarkAt = 8;
constexpr std::size_t kStatusAt = 12;

void AppendNumber(Bytes& bytes, std::uint32_t number) {
  for (const int shift : {24, 16, 8, 0}) {
    bytes.push_back(static_cast<std::uint8_t>(number >> shift));
  }
}

bool HasNumber(ByteView bytes, std::size_t position, std::uint32_t expected) {
  if (bytes.size() < position + sizeof expected) {
    return false;
  }
  std::uint32_t number = 0;
  for (const std::uint8_t byte : bytes.subspan(position, sizeof number)) {
    number = number << 8 | byte;
  }
  return number == expected;
}

}  // namespace

Bytes BuildControllerRequest(std::uint32_t sequence, ControllerOperation operation,
                             ChannelPosition position, ByteView frame) {
  Bytes request;
  request.reserve(kHeaderSize + frame.size());
  AppendNumber(request, sequence);
  AppendNumber(request, kRequestMark);
  request.insert(request.end(), {0, position.rack, position.slot, position.channel,
                                 static_cast<std::uint8_t>(operation), 0, 0, 0});
  request.insert(request.end(), frame.begin(), frame.end());
  return request;
}

bool HasAnswerType(ByteView answer, AnswerType type) {
  return HasNumber(answer, kTypeAt, static_cast<std::uint32_t>(type));
}

bool IsPositiveAnswer(ByteView answer, AnswerType type, std::uint32_t sequence) {
  return answer.size() >= kHeaderSize && HasNumber(answer, kSequenceAt, sequence) &&
         HasAnswerType(answer, type) && HasNumber(answer, kMarkAt, kAnswerMark) &&
         answer[kStatusAt] == 0;
}

bool BeginsWithRestOfHeader(ByteView received, std::size_t missing, std::uint32_t sequence) {
  const bool beginsAnswer =
      HasNumber(received, kSequenceAt, sequence) &&
      (HasAnswerType(received, AnswerType::NotReady) || HasAnswerType(received, AnswerType::Done));
  if (missing == 0 || beginsAnswer) {
    return false;
  }
  // A further "not ready" need not carry the sequence number, so look for the mark where it is due.
  return missing != kHeaderSize - kMarkAt || HasNumber(received, 0, kAnswerMark);
}
