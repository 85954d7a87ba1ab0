// How FDT names the HART protocol.
#pragma once

inline constexpr wchar_t kHartProtocolId[] = L"036D1498-387B-11D4-86E1-00E0987270B9";
