// The modes of a channel, which are the bits of its interface flags.
#pragma once

namespace ChannelMode {

inline constexpr long kCommunication = 1;
inline constexpr long kModuleSlot = 2;
inline constexpr long kProcessValue = 4;

}  // namespace ChannelMode
