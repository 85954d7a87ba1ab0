/*
 * Carries out HART exchanges with the controller, one at a time, each over a TCP connection that
 * is opened for it and closed at its end. Transact takes the lock, opens the connection, has the
 * frame sent to the channel and then polls until the controller hands over the reply or time runs
 * out. CheckController takes the same path with a bare check. Each request gets a new sequence
 * number, and a positive answer counts only if it belongs to that number. IncomingAnswer gathers
 * the pieces of one answer under one deadline.
 */
#include "VarnelDTMCommon/EthernetDTM.h"

#include <algorithm>

#include "VarnelDTMCommon/HartFrames.h"
#include "platform/com/Scoped.h"

namespace {

using Clock = TcpConnection::Clock;

// A check is not meant for any channel.
constexpr ChannelPosition kCheckPosition = {1, 2, 3};

// One answer, put together from the pieces in which it arrives.
class IncomingAnswer {
 public:
  // The deadline is fixed here, so it covers the sending that follows as well as all pieces of the
  // answer.
  IncomingAnswer(TcpConnection& connection, std::size_t maxSize, std::chrono::milliseconds limit)
      : connection_(connection), maxSize_(maxSize), deadline_(Clock::now() + limit) {}

  ByteView Get() const { return bytes_; }
  void Drop(std::size_t count) { bytes_.erase(bytes_.begin(), bytes_.begin() + count); }

  bool ReceiveAtLeast(std::size_t size) {
    // A piece may bring more than was asked for, up to maxSize_. Once the buffer is full, Receive
    // fails and ends the loop.
    while (bytes_.size() < size) {
      if (!connection_.Receive(bytes_, maxSize_, deadline_)) {
        return false;
      }
    }
    return true;
  }

  // The HART frame behind a positive header. Only the frame itself tells how long it is.
  std::optional<Bytes> ReceiveFrame(std::uint32_t sequence) {
    if (!HasAnswerType(bytes_, AnswerType::Done) || !ReceiveAtLeast(kHeaderSize) ||
        !IsPositiveAnswer(bytes_, AnswerType::Done, sequence)) {
      return std::nullopt;
    }
    while (!IsHartFrameComplete(Get().subspan(kHeaderSize))) {
      // One byte more than is held means whatever arrives next. The size limit ends this for a
      // frame that never becomes complete.
      if (!ReceiveAtLeast(bytes_.size() + 1)) {
        return std::nullopt;
      }
    }
    return Bytes(bytes_.begin() + kHeaderSize, bytes_.end());
  }

 private:
  TcpConnection& connection_;
  const std::size_t maxSize_;
  const Clock::time_point deadline_;
  Bytes bytes_;
};

}  // namespace

EthernetDTM::~EthernetDTM() {
  // The socket has to be closed before WSACleanup. The destructor of connection_ runs after this
  // body and then finds nothing open.
  Close();
  if (socketsStarted_) {
    WSACleanup();
  }
}

void EthernetDTM::SetAddress(const std::string& address, std::uint16_t port) {
  const CAutoLock lock(lock_);
  address_ = address;
  port_ = port;
}

void EthernetDTM::SetRedundantAddresses(const std::string& primary, const std::string& secondary) {
  const CAutoLock lock(lock_);
  primaryAddress_ = primary;
  secondaryAddress_ = secondary;
}

bool EthernetDTM::CheckController() {
  const CAutoLock lock(lock_);
  const com::ScopeExit close([this] { Close(); });
  return Open() && Ping();
}

std::optional<Bytes> EthernetDTM::Transact(ChannelPosition position, ByteView frame) {
  std::optional<Bytes> reply;
  Transact(position, frame, [&](ByteView received) {
    // The view is valid only during the call, so the bytes are copied.
    reply.emplace(received.begin(), received.end());
    return true;
  });
  return reply;
}

bool EthernetDTM::Transact(ChannelPosition position, ByteView frame, const Receiver& receiver) {
  const CAutoLock lock(lock_);
  // Declared after the lock and so destroyed before it: the connection closes while other threads
  // are still kept out.
  const com::ScopeExit close([this] { Close(); });
  const auto reply = Open() && SendRequest(position, frame) ? ReadResponse(position) : std::nullopt;
  return reply && receiver(*reply);
}

bool EthernetDTM::Open() {
  if (!socketsStarted_) {
    WSADATA details;
    // After a failure the flag stays false, so the next Open tries again.
    socketsStarted_ = WSAStartup(MAKEWORD(2, 2), &details) == 0;
  }
  return connection_.IsOpen() ||
         (socketsStarted_ && connection_.Connect(address_, port_, Clock::now() + limits_.connect));
}

bool EthernetDTM::Ping() {
  return ExchangeForHeader(
      BuildControllerRequest(++sequence_, ControllerOperation::Check, kCheckPosition),
      AnswerType::Checked, limits_.check);
}

bool EthernetDTM::SendRequest(ChannelPosition position, ByteView frame) {
  const Bytes request =
      BuildControllerRequest(++sequence_, ControllerOperation::SendRequest, position, frame);
  return !frame.empty() && frame.size() <= kMaxFrameSize &&
         ExchangeForHeader(request, AnswerType::Done, limits_.send);
}

bool EthernetDTM::ExchangeForHeader(ByteView request, AnswerType expected,
                                    std::chrono::milliseconds limit) {
  IncomingAnswer answer(connection_, kHeaderSize, limit);
  return connection_.Send(request) && answer.ReceiveAtLeast(kHeaderSize) &&
         IsPositiveAnswer(answer.Get(), expected, sequence_);
}

std::optional<Bytes> EthernetDTM::ReadResponse(ChannelPosition position) {
  // All polls of one read repeat this request under the same number.
  const Bytes request =
      BuildControllerRequest(++sequence_, ControllerOperation::ReadResponse, position);
  // Looked at only between polls. At least one poll runs, and with the default limits one that
  // starts just before 30 s may wait 2 s more.
  const Clock::time_point giveUp = Clock::now() + limits_.read;
  std::size_t missing = 0;  // from the header of the last "not ready"
  do {
    IncomingAnswer answer(connection_, kHeaderSize + kMaxFrameSize, limits_.poll);
    if (!connection_.Send(request) || !answer.ReceiveAtLeast(kShortestAnswerSize)) {
      return std::nullopt;
    }
    if (BeginsWithRestOfHeader(answer.Get(), missing, sequence_)) {
      answer.Drop(missing);
      if (!answer.ReceiveAtLeast(kShortestAnswerSize)) {
        return std::nullopt;
      }
    }
    if (!HasAnswerType(answer.Get(), AnswerType::NotReady)) {
      return answer.ReceiveFrame(sequence_);
    }
    // After 8 bytes, 16 - 8 = 8 are missing; after 16 or more, none. At least 8 bytes are held
    // here, so Drop never removes more than the next answer holds.
    missing = kHeaderSize - std::min(answer.Get().size(), kHeaderSize);
  } while (Clock::now() < giveUp);
  return std::nullopt;
}
