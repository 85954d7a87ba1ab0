// A TCP connection on which nothing waits beyond a deadline. The socket library must be started.
#pragma once

#include <winsock2.h>

#include <chrono>
#include <string>

#include "VarnelDTMCommon/Bytes.h"
#include "fendral/Threading/Threads.h"

class TcpConnection {
 public:
  using Clock = std::chrono::steady_clock;

  TcpConnection() = default;
  TcpConnection(const TcpConnection&) = delete;
  TcpConnection& operator=(const TcpConnection&) = delete;
  ~TcpConnection() { Close(); }

  // The address is an IPv4 address in dotted form; names are not resolved. Fails when the peer
  // refuses the connection.
  bool Connect(const std::string& address, std::uint16_t port, Clock::time_point deadline);
  bool IsOpen() const { return socket_ != INVALID_SOCKET; }
  void Close();

  // Fails unless one send takes all the bytes.
  bool Send(ByteView bytes);

  // Appends what arrives next, as far as the buffer stays within the limit. Fails when nothing
  // arrives in time or the peer has closed.
  bool Receive(Bytes& buffer, std::size_t limit, Clock::time_point deadline);

 private:
  // Whether the attempt under way ends in a connection by the deadline.
  bool AwaitConnection(Clock::time_point deadline);
  // Answers how many bytes came; 0 is a failure.
  std::size_t ReceiveInto(std::span<std::uint8_t> space, Clock::time_point deadline);

  const com::UniqueHandle received_ = CreateManualResetEvent();
  SOCKET socket_ = INVALID_SOCKET;
};
