#include "VarnelDTMCommon/TcpConnection.h"

#include <algorithm>

namespace {

bool WaitUntil(HANDLE event, TcpConnection::Clock::time_point deadline) {
  using namespace std::chrono;
  const auto left = std::max(ceil<milliseconds>(deadline - TcpConnection::Clock::now()), 0ms);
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
  // Selecting an event also keeps the socket from blocking.
  const bool connected =
      IsOpen() && WSAEventSelect(socket_, attempted_.get(), FD_CONNECT) == 0 &&
      (connect(socket_, reinterpret_cast<const sockaddr*>(&peer), sizeof peer) == 0 ||
       (WSAGetLastError() == WSAEWOULDBLOCK && WaitUntil(attempted_.get(), deadline) &&
        HasAttemptSucceeded()));
  if (!connected) {
    Close();
  }
  return connected;
}

// The event is set for a refusal too; only the attempt's own error tells them apart.
bool TcpConnection::HasAttemptSucceeded() {
  WSANETWORKEVENTS events{};
  return WSAEnumNetworkEvents(socket_, attempted_.get(), &events) == 0 &&
         (events.lNetworkEvents & FD_CONNECT) != 0 && events.iErrorCode[FD_CONNECT_BIT] == 0;
}

void TcpConnection::Close() {
  if (IsOpen()) {
    closesocket(socket_);
    socket_ = INVALID_SOCKET;
    ResetEvent(attempted_.get());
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
