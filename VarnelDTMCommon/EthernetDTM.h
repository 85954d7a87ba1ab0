// The DTM's only path to the controller. Every exchange has a TCP connection of its own, and
// exchanges from different threads take turns. A failure shows only in the result.
#pragma once

#include <chrono>
#include <functional>
#include <optional>
#include <string>

#include "VarnelDTMCommon/ControllerMessages.h"
#include "VarnelDTMCommon/TcpConnection.h"
#include "fendral/Threading/AutoLock.h"

// An answer must be whole within its limit, in however many pieces it arrives.
struct LinkTimeLimits {
  std::chrono::milliseconds connect = std::chrono::seconds(5);
  std::chrono::milliseconds check = std::chrono::seconds(2);
  std::chrono::milliseconds send = std::chrono::seconds(5);
  std::chrono::milliseconds poll = std::chrono::seconds(2);
  // How long one read goes on polling while the controller is not ready.
  std::chrono::milliseconds read = std::chrono::seconds(30);
};

class EthernetDTM {
 public:
  explicit EthernetDTM(const LinkTimeLimits& limits = {}) : limits_(limits) {}
  ~EthernetDTM();

  EthernetDTM& GetLink() { return *this; }

  void SetAddress(const std::string& address, std::uint16_t port);
  // The pair is kept, but never used for connecting.
  void SetRedundantAddresses(const std::string& primary, const std::string& secondary);

  // Whether the controller can be reached.
  bool CheckController();

  // Sends a HART frame to a channel and answers the frame that the device replies with.
  std::optional<Bytes> Transact(ChannelPosition position, ByteView frame);

  // The same, but the reply need not wait for the connection to close. The receiver runs under the
  // link's lock. Answers whether there was a reply that the receiver accepted.
  using Receiver = std::function<bool(ByteView reply)>;
  bool Transact(ChannelPosition position, ByteView frame, const Receiver& receiver);

 private:
  // These run under the lock.
  bool Open();
  void Close() { connection_.Close(); }
  bool Ping();
  bool SendRequest(ChannelPosition position, ByteView frame);
  std::optional<Bytes> ReadResponse(ChannelPosition position);
  bool ExchangeForHeader(ByteView request, AnswerType expected, std::chrono::milliseconds limit);

  const LinkTimeLimits limits_;
  CCriticalSection lock_;
  std::string address_;
  std::uint16_t port_ = 0;
  std::string primaryAddress_;
  std::string secondaryAddress_;
  std::uint32_t sequence_ = 0;
  bool socketsStarted_ = false;
  TcpConnection connection_;
};
