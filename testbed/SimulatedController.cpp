#include "testbed/SimulatedController.h"

#include <algorithm>
#include <stdexcept>

#include "platform/com/Error.h"
#include "platform/com/Scoped.h"

namespace testbed {
namespace {

using Operation = SimulatedController::Operation;

// Positions in the header of a request.
constexpr std::size_t kRackAt = 9;
constexpr std::size_t kSlotAt = 10;
constexpr std::size_t kChannelAt = 11;
constexpr std::size_t kOperationAt = 12;

enum AnswerType : std::uint8_t { kChecked = 0, kDone = 2 };
enum Status : std::uint8_t { kGood = 0, kNoReply = 1 };

constexpr DWORD kPauseBetweenPieces = 3;

Operation GetOperation(const Bytes& request) {
  return static_cast<Operation>(request[kOperationAt]);
}

Bytes MakeHeader(const Bytes& request, AnswerType type, Status status) {
  return {request[0], request[1], request[2], request[3], 0,      0, 0, type,
          0,          0,          0x30,       0x30,       status, 0, 0, 0};
}

// Wakes now and then, to see whether the controller is stopping.
bool WaitForInput(SOCKET socket, const std::atomic<bool>& stopping) {
  while (!stopping) {
    fd_set readable{1, {socket}};
    timeval interval{0, 50'000};
    if (const int count = select(0, &readable, nullptr, nullptr, &interval)) {
      return count > 0;
    }
  }
  return false;
}

}  // namespace

class SimulatedController::Client {
 public:
  Client(SOCKET socket, const std::atomic<bool>& stopping) : socket_(socket), stopping_(stopping) {}
  Client(const Client&) = delete;
  ~Client() { closesocket(socket_); }

  // Empty when the connection has ended.
  Bytes ReadRequest() {
    std::size_t size = kHeaderSize;
    if (!Await(size)) {
      return {};
    }
    if (GetOperation(input_) == Operation::Send) {
      if (!Await(size + 1)) {
        return {};
      }
      // Up to the byte count, in the long or the short form; then the data and the checksum.
      size += input_[size] & 0x80 ? 8 : 4;
      if (!Await(size) || !Await(size += input_[size - 1] + 1)) {
        return {};
      }
    }
    Bytes request(input_.begin(), input_.begin() + size);
    input_.erase(input_.begin(), input_.begin() + size);
    return request;
  }

  void Write(const Answer& answer) {
    const std::size_t total = answer.bytes.size();
    const std::size_t step = answer.pieceSize ? answer.pieceSize : total;
    for (std::size_t sent = 0; sent < total; sent += step) {
      send(socket_, reinterpret_cast<const char*>(&answer.bytes[sent]),
           static_cast<int>(std::min(step, total - sent)), 0);
      if (answer.pieceSize) {
        Sleep(kPauseBetweenPieces);
      }
    }
  }

 private:
  bool Await(std::size_t size) {
    while (input_.size() < size) {
      char piece[512];
      const int count =
          WaitForInput(socket_, stopping_) ? recv(socket_, piece, sizeof piece, 0) : 0;
      if (count <= 0) {
        return false;
      }
      input_.insert(input_.end(), piece, piece + count);
    }
    return true;
  }

  const SOCKET socket_;
  const std::atomic<bool>& stopping_;
  Bytes input_;
};

SimulatedController::SimulatedController() {
  for (const FittedDevice& fitted : {kThermometer, kPressureGauge, kLevelGauge}) {
    Fit(fitted);
  }

  WSADATA details;
  if (WSAStartup(MAKEWORD(2, 2), &details) != 0) {
    throw std::runtime_error("The socket library did not start");
  }
  com::ScopeExit undo([this] {
    closesocket(listener_);
    WSACleanup();
  });

  sockaddr_in local{};
  local.sin_family = AF_INET;
  local.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  auto* const name = reinterpret_cast<sockaddr*>(&local);
  int nameSize = sizeof local;
  const BOOL on = TRUE;
  listener_ = socket(AF_INET, SOCK_STREAM, IPPROTO_TCP);
  // Accepted connections inherit the option.
  if (setsockopt(listener_, IPPROTO_TCP, TCP_NODELAY, reinterpret_cast<const char*>(&on),
                 sizeof on) != 0 ||
      bind(listener_, name, nameSize) != 0 || listen(listener_, SOMAXCONN) != 0 ||
      getsockname(listener_, name, &nameSize) != 0) {
    throw std::runtime_error("The simulated controller cannot listen on 127.0.0.1");
  }
  port_ = ntohs(local.sin_port);
  thread_ = std::thread(&SimulatedController::Run, this);
  undo.Dismiss();
}

SimulatedController::~SimulatedController() {
  stopping_ = true;
  thread_.join();
  closesocket(listener_);
  WSACleanup();
}

void SimulatedController::Fit(const FittedDevice& fitted) {
  const std::lock_guard lock(mutex_);
  devices_[{fitted.slot, fitted.channel}] = fitted.device;
}

void SimulatedController::SetFault(Fault fault) {
  const std::lock_guard lock(mutex_);
  fault_ = fault ? std::make_shared<Fault>(std::move(fault)) : nullptr;
}

void SimulatedController::StartRecording() {
  const std::lock_guard lock(mutex_);
  recording_.emplace();
}

void SimulatedController::StopRecording() {
  const std::lock_guard lock(mutex_);
  recording_.reset();
}

std::vector<SimulatedController::Conversation> SimulatedController::GetRecording() const {
  const std::lock_guard lock(mutex_);
  return recording_.value_or(std::vector<Conversation>());
}

void SimulatedController::Run() noexcept {
  while (WaitForInput(listener_, stopping_)) {
    const SOCKET accepted = accept(listener_, nullptr, nullptr);
    if (accepted != INVALID_SOCKET) {
      Client client(accepted, stopping_);
      com::Attempt([&] { Serve(client); });
    }
  }
}

void SimulatedController::Serve(Client& client) {
  Bytes pendingReply;
  for (bool isFirst = true;; isFirst = false) {
    const Bytes request = client.ReadRequest();
    if (request.empty()) {
      return;
    }
    std::unique_lock lock(mutex_);
    Record(request, isFirst);
    Answer answer{AnswerCorrectly(request, pendingReply)};
    const std::shared_ptr<Fault> fault = fault_;
    lock.unlock();

    if (fault) {
      (*fault)(GetOperation(request), answer);
    }
    client.Write(answer);
    if (answer.hangUp) {
      return;
    }
  }
}

// Runs under the lock, as does Record.
Bytes SimulatedController::AnswerCorrectly(const Bytes& request, Bytes& pendingReply) const {
  switch (GetOperation(request)) {
    case Operation::Check:
      return MakeHeader(request, kChecked, kGood);
    case Operation::Send: {
      const auto found = devices_.find({request[kSlotAt], request[kChannelAt]});
      const bool isFitted = request[kRackAt] == 0 && found != devices_.end();
      pendingReply =
          isFitted ? found->second.Reply({request.begin() + kHeaderSize, request.end()}) : Bytes();
      return MakeHeader(request, kDone, kGood);
    }
    case Operation::Read: {
      Bytes answer = MakeHeader(request, kDone, pendingReply.empty() ? kNoReply : kGood);
      answer.insert(answer.end(), pendingReply.begin(), pendingReply.end());
      return answer;
    }
  }
  return {};
}

void SimulatedController::Record(const Bytes& request, bool isFirst) {
  if (recording_) {
    if (isFirst || recording_->empty()) {
      recording_->emplace_back();
    }
    recording_->back().push_back(request);
  }
}

}  // namespace testbed
