// A controller on a free TCP port of 127.0.0.1. Its own thread serves one connection at a time and
// answers at once. It shares no framing code with the DTM, so that it can disagree with it.
#pragma once

#include <winsock2.h>

#include <atomic>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>

#include "testbed/SimulatedDevice.h"

namespace testbed {

inline constexpr wchar_t kLoopbackAddress[] = L"127.0.0.1";

// Every simulated controller starts with these devices; its other channels are empty.
struct FittedDevice {
  int slot;
  int channel;
  SimulatedDevice device;
};
inline constexpr FittedDevice kThermometer = {0, 0, {0x26, 0x0A, {1, 2, 3}, 32, 21.5f}};
inline constexpr FittedDevice kPressureGauge = {5, 3, {0x51, 0x21, {4, 5, 6}, 7, 2.25f}};
inline constexpr FittedDevice kLevelGauge = {23, 7, {0x13, 0xC8, {7, 8, 9}, 45, 3.75f}};

class SimulatedController {
 public:
  enum class Operation { Check, Send, Read };
  static constexpr std::size_t kHeaderSize = 16;

  // What the controller is about to send; no bytes mean silence.
  struct Answer {
    Bytes bytes;
    // With a pause after each piece, so that they arrive apart. 0 sends the bytes in one.
    std::size_t pieceSize = 0;
    bool hangUp = false;
  };

  // Sees each right answer before it is sent, and may change or delay it. It runs on the
  // controller's thread. See ControllerFaults.h.
  using Fault = std::function<void(Operation, Answer&)>;

  // The requests that came over one connection.
  using Conversation = std::vector<Bytes>;

  // Raises std::runtime_error when it cannot listen.
  SimulatedController();
  ~SimulatedController();

  std::uint16_t GetPort() const { return port_; }

  void Fit(const FittedDevice& fitted);
  // An empty fault makes the controller behave again.
  void SetFault(Fault fault);

  // Nothing is recorded until this is called; it also drops what was recorded before.
  void StartRecording();
  void StopRecording();
  std::vector<Conversation> GetRecording() const;

 private:
  class Client;

  void Run() noexcept;
  void Serve(Client& client);
  Bytes AnswerCorrectly(const Bytes& request, Bytes& pendingReply) const;
  void Record(const Bytes& request, bool isFirst);

  SOCKET listener_ = INVALID_SOCKET;
  std::uint16_t port_ = 0;
  std::atomic<bool> stopping_ = false;
  std::thread thread_;

  mutable std::mutex mutex_;
  std::map<std::pair<int, int>, SimulatedDevice> devices_;
  std::shared_ptr<Fault> fault_;
  std::optional<std::vector<Conversation>> recording_;
};

}  // namespace testbed
