#include "VarnelDTMCommon/TcpConnection.h"

#include <algorithm>

namespace {

using namespace std::chrono;

template <class Duration>
Duration TimeLeft(TcpConnection::Clock::time_point deadline) {
  return std::max(ceil<Duration>(deadline - TcpConnection::Clock::now()), Duration::zero());
}

bool WaitUntil(HANDLE event, TcpConnection::Clock::time_point deadline) {
  const auto left = TimeLeft<milliseconds>(deadline);
  return WaitForSingleObject(event, static_cast<DWORD>(left.count())) == WAIT_OBJECT_0;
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

  // No process that the host starts shares the socket, so closing it ends both directions.
  socket_ = WSASocketW(AF_INET, SOCK_STREAM, IPPROTO_TCP, nullptr, 0,
                       WSA_FLAG_OVERLAPPED | WSA_FLAG_NO_HANDLE_INHERIT);
  // The attempt may not outlast the deadline.
  u_long nonBlocking = 1;
  const bool connected =
      IsOpen() && ioctlsocket(socket_, FIONBIO, &nonBlocking) == 0 &&
      (connect(socket_, reinterpret_cast<const sockaddr*>(&peer), sizeof peer) == 0 ||
       (WSAGetLastError() == WSAEWOULDBLOCK && AwaitConnection(deadline)));
  if (!connected) {
    Close();
  }
  return connected;
}

// One call that waits and tells the end of the attempt: a refusal shows among the exceptions, a
// connection as writable.
bool TcpConnection::AwaitConnection(Clock::time_point deadline) {
  const auto left = TimeLeft<microseconds>(deadline);
  timeval limit{static_cast<long>(left.count() / 1'000'000),
                static_cast<long>(left.count() % 1'000'000)};
  fd_set writable;
  fd_set failed;
  FD_ZERO(&writable);
  FD_ZERO(&failed);
  FD_SET(socket_, &writable);
  FD_SET(socket_, &failed);
  return select(0, nullptr, &writable, &failed, &limit) > 0 && !FD_ISSET(socket_, &failed) &&
         FD_ISSET(socket_, &writable);
}

void TcpConnection::Close() {
  if (IsOpen()) {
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
  if (held >= limit) {
    return false;
  }
  buffer.resize(limit);
  buffer.resize(held + ReceiveInto(std::span(buffer).subspan(held), deadline));
  return buffer.size() > held;
}

// Overlapped, so that the bytes are there when the wait ends. Waiting with select and then fetching
// them is slower.
std::size_t TcpConnection::ReceiveInto(std::span<std::uint8_t> space, Clock::time_point deadline) {
  WSABUF target{static_cast<ULONG>(space.size()), reinterpret_cast<char*>(space.data())};
  WSAOVERLAPPED operation{};
  operation.hEvent = received_.get();
  DWORD count = 0;
  DWORD flags = 0;
  if (WSARecv(socket_, &target, 1, &count, &flags, &operation, nullptr) == 0) {
    return count;
  }
  if (WSAGetLastError() != WSA_IO_PENDING) {
    return 0;
  }
  if (!WaitUntil(operation.hEvent, deadline)) {
    CancelIo(reinterpret_cast<HANDLE>(socket_));
  }
  // A cancelled operation uses the space until it has ended.
  constexpr BOOL kWait = TRUE;
  return WSAGetOverlappedResult(socket_, &operation, &count, kWait, &flags) ? count : 0;
}
