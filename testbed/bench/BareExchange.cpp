/*
 * Replays a list of requests to the simulated controller over one TCP connection, waiting for each
 * answer before the next request goes out. The transaction measures time this as the floor beneath
 * the DTM's own transactions.
 */
#include "testbed/bench/BareExchange.h"

#include <stdexcept>

#include "platform/com/Scoped.h"

namespace testbed {
namespace {

// The simulated controller sends an answer in one piece.
bool SendAndReceive(SOCKET socket, const Bytes& request) {
  const int size = static_cast<int>(request.size());
  char answer[512];
  // A closed connection makes recv give 0, an error -1. Both count as failure because the header
  // size is an int here; compared as unsigned, -1 would pass as a huge length.
  return send(socket, reinterpret_cast<const char*>(request.data()), size, 0) == size &&
         recv(socket, answer, sizeof answer, 0) >= int{SimulatedController::kHeaderSize};
}

}  // namespace

void ExchangeBare(std::uint16_t port, const SimulatedController::Conversation& requests) {
  sockaddr_in peer{};
  peer.sin_family = AF_INET;
  peer.sin_port = htons(port);
  peer.sin_addr.s_addr = htonl(INADDR_LOOPBACK);

  const SOCKET link = socket(AF_INET, SOCK_STREAM, IPPROTO_TCP);
  const com::ScopeExit close([&] { closesocket(link); });
  const auto exchange = [&](const Bytes& request) { return SendAndReceive(link, request); };
  if (connect(link, reinterpret_cast<const sockaddr*>(&peer), sizeof peer) != 0 ||
      !std::ranges::all_of(requests, exchange)) {
    throw std::runtime_error("A bare exchange with the simulated controller failed");
  }
}

}  // namespace testbed
