// The floor of a transaction: its bytes over a blocking socket, and nothing else.
#pragma once

#include "testbed/SimulatedController.h"

namespace testbed {

// Connects to 127.0.0.1, sends each request and receives its answer, and closes. Raises
// std::runtime_error when a step fails.
void ExchangeBare(std::uint16_t port, const SimulatedController::Conversation& requests);

}  // namespace testbed
