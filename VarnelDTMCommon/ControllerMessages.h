// The requests that the controller understands and the answers that it gives. Each begins with a
// header, in which numbers are big-endian.
#pragma once

#include "VarnelDTMCommon/Bytes.h"
#include "VarnelDTMCommon/ChannelAddress.h"

inline constexpr std::size_t kHeaderSize = 16;
inline constexpr std::size_t kMaxFrameSize = 284;
// The sequence number and the type, which is all that a "not ready" needs.
inline constexpr std::size_t kShortestAnswerSize = 8;

enum class ControllerOperation : std::uint8_t { Check, SendRequest, ReadResponse };
enum class AnswerType : std::uint32_t { Checked, NotReady, Done };

Bytes BuildControllerRequest(std::uint32_t sequence, ControllerOperation operation,
                             ChannelPosition position, ByteView frame = {});

bool HasAnswerType(ByteView answer, AnswerType type);

// Whether the answer has a whole header that reports success for the request with this number.
bool IsPositiveAnswer(ByteView answer, AnswerType type, std::uint32_t sequence);

// A "not ready" may or may not fill its header. After one that lacked some bytes, this tells from
// the next eight or more whether the missing ones came after all, ahead of the next answer.
bool BeginsWithRestOfHeader(ByteView received, std::size_t missing, std::uint32_t sequence);
