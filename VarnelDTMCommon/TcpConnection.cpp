#include "VarnelDTMCommon/TcpConnection.h"

#include <algorithm>

namespace {

enum class Readiness { Readable, Writable };

bool WaitUntil(SOCKET socket, Readiness readiness, TcpConnection::Clock::time_point deadline) {
  using namespace std::chrono;
  const auto left = std::max(ceil<microseconds>(deadline - TcpConnection::Clock::now()), 0us);
  timeval timeout{static_cast<long>(left / 1s), static_cast<long>((left % 1s).count())};
  fd_set ready{1, {socket}};
  // A connection attempt reports its failure only here.
  fd_set failed = ready;
  const int count = readiness == Readiness::Readable
                        ? select(0, &ready, nullptr, nullptr, &timeout)
                        : select(0, nullptr, &ready, &failed, &timeout);
  return count > 0 && ready.fd_count == 1;
}

}  // namespace

bool TcpConnection::Connect(const std::string& address, std::uint16_t port,
                            Clock::time_point deadline) {
  Close();
  sockaddr_in peer{};
  peer.sin_family = AF_INET;
  peer.sin_port = htons(port);
  peer.sin_addr.s_addr = inet_addr(address.c_str());
  if (address.empty() || peer.sin_addr.s_addr == INADDR_NONE || port == 0) {
    return false;
  }

  socket_ = socket(AF_INET, SOCK_STREAM, IPPROTO_TCP);
  u_long nonBlocking = 1;
  const bool connected =
      IsOpen() && ioctlsocket(socket_, FIONBIO, &nonBlocking) == 0 &&
      (connect(socket_, reinterpret_cast<const sockaddr*>(&peer), sizeof peer) == 0 ||
       (WSAGetLastError() == WSAEWOULDBLOCK && WaitUntil(socket_, Readiness::Writable, deadline)));
  if (!connected) {
    Close();
  }
  return connected;
}

void TcpConnection::Close() {
  if (IsOpen()) {
    shutdown(socket_, SD_BOTH);
    closesocket(socket_);
    socket_ = INVALID_SOCKET;
  }
}

bool TcpConnection::Send(ByteView bytes) {
  const int size = static_cast<int>(bytes.size());
  return send(socket_, reinterpret_cast<const char*>(bytes.data()), size, 0) == size;
}

bool TcpConnection::Receive(Bytes& buffer, std::size_t limit, Clock::time_point deadline) {
  const std::size_t held = buffer.size();
  if (held >= limit || !WaitUntil(socket_, Readiness::Readable, deadline)) {
    return false;
  }
  buffer.resize(limit);
  const int count =
      recv(socket_, reinterpret_cast<char*>(&buffer[held]), static_cast<int>(limit - held), 0);
  buffer.resize(held + std::max(count, 0));
  return count > 0;
}
