// Waiting as a frame application does: with its message loop running, so that posted requests and
// calls from other apartments come through.
#pragma once

#include <chrono>
#include <functional>

namespace testbed {

// Generous, because a wait that succeeds ends at once.
inline constexpr std::chrono::seconds kWaitLimit{30};

// Answers whether the condition came to hold. It is tested after every message, and now and then
// without one, for what other threads change silently.
[[nodiscard]] bool PumpUntil(const std::function<bool()>& condition,
                             std::chrono::milliseconds limit = kWaitLimit);

}  // namespace testbed
