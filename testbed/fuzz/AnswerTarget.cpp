#include "testbed/fuzz/AnswerTarget.h"

#include <algorithm>

#include "testbed/fuzz/Mutations.h"

namespace testbed {
namespace {

using Operation = SimulatedController::Operation;

constexpr std::size_t kHeaderSize = SimulatedController::kHeaderSize;
// The last three bytes of a header mean nothing.
constexpr std::size_t kMeaningfulHeaderSize = 13;
constexpr std::size_t kLongestPayload = 284;

// Positions in the body of a reply to command 0.
constexpr std::size_t kManufacturerAt = 3;
constexpr std::size_t kDeviceTypeAt = 4;
constexpr std::size_t kDeviceIdAt = 11;
constexpr std::size_t kIdentitySize = 14;

// Most damage would end at the checksum, so most frames get a right one, and often a right count.
void MutateReply(Bytes& answer, Random& random) {
  if (answer.size() == kHeaderSize || random.OneIn(3)) {
    MutateBytes(answer, random);
    return;
  }
  Bytes frame(answer.begin() + kHeaderSize, answer.end() - 1);
  const std::size_t countAt =
      ReadHartFrame(std::span(answer).subspan(kHeaderSize))->address.size() + 2;
  MutateBytes(frame, random);
  if (frame.size() > countAt && !random.OneIn(3)) {
    frame[countAt] = random.OneIn(4) ? PickExtremeNumber(random) : frame.size() - countAt - 1;
  }
  frame.push_back(Parity(frame));
  answer.resize(kHeaderSize);
  answer.insert(answer.end(), frame.begin(), frame.end());
}

SimulatedDevice ReadIdentity(const HartFrame& reply) {
  const Bytes& body = reply.body;
  return {body[kManufacturerAt],
          body[kDeviceTypeAt],
          {body[kDeviceIdAt], body[kDeviceIdAt + 1], body[kDeviceIdAt + 2]}};
}

}  // namespace

bool AnswerTarget::Exchange(Random& random) {
  enum Request { kConnect, kScan, kRequestCount = 12 };
  const std::size_t request = random.Below(kRequestCount);
  const int command = random.Below(4);
  const Operation early = request == kScan && random.OneIn(2) ? Operation::Check : Operation::Send;
  const Operation chosen = random.OneIn(8) ? early : Operation::Read;
  Damage(chosen, random);
  return request == kConnect ? Connect() : request == kScan ? Scan() : Transact(command);
}

// On a channel of its own, because the DTM keeps the address that it learns.
bool AnswerTarget::Connect() {
  HartClient client = MakeClient(kPressureGauge);
  const bool accepted = !IsCommunicationError(AwaitConnection(client, client.RequestConnect()));
  const Verdict verdict = TakeVerdictOnIdentity();
  verdict.Check(accepted);
  if (accepted) {
    FittedDevice announced = kPressureGauge;
    announced.device = ReadIdentity(*verdict.reply);
    controller_.Fit(announced);
    Expect(!IsCommunicationError(Await(client.RequestTransaction(1))),
           "A command went to another address than the device announced");
    controller_.Fit(kPressureGauge);
    Await(client.RequestDisconnect());
  }
  TakeFrames(kPressureGauge);
  return accepted;
}

bool AnswerTarget::Transact(int command) {
  const xml::Document response = Await(connected_->RequestTransaction(command));
  const bool accepted = !IsCommunicationError(response);
  const Verdict verdict = TakeVerdict();
  verdict.Check(accepted);
  Expect(!accepted || CarriesReply(response, *verdict.reply),
         "A response differs from what the controller sent");
  Expect(TakeFrames(kThermometer).size() == 1, "A transaction did not send exactly one command");
  return accepted;
}

bool AnswerTarget::Scan() {
  const xml::Document result = AwaitScan(connected_->RequestChannelScan(*frame_));
  const bool accepted = result && xml::SelectNode(result, L"//@hartident:deviceTypeID");
  const Verdict verdict = TakeVerdictOnIdentity();
  verdict.Check(accepted);
  Expect(!accepted || ReportsDevice(result, ReadIdentity(*verdict.reply)),
         "A scan reports another device than the controller sent");
  TakeFrames(kThermometer);
  return accepted;
}

void AnswerTarget::Damage(Operation chosen, Random random) {
  controller_.SetFault([=, this](Operation operation, SimulatedController::Answer& answer) mutable {
    if (operation == chosen) {
      const Bytes sound = answer.bytes;
      MutateReply(answer.bytes, random);
      answer.hangUp = true;
      const std::lock_guard lock(mutex_);
      verdict_ = Judge(operation, sound, answer.bytes);
    }
  });
}

AnswerTarget::Verdict AnswerTarget::Judge(Operation operation, const Bytes& sound,
                                          const Bytes& sent) {
  constexpr std::uint8_t kFrameTypeMask = 0x07;
  constexpr std::uint8_t kReplyType = 0x06;
  if (operation == Operation::Send || sent.size() < kHeaderSize ||
      !std::equal(sent.begin(), sent.begin() + kMeaningfulHeaderSize, sound.begin())) {
    return {};
  }
  // The reply then comes undamaged, over the next connection.
  if (operation == Operation::Check) {
    return {ReadHartFrame(kThermometer.device.Reply({0x02, 0, 0, 0, 0x02})), false};
  }
  const auto payload =
      std::span(sent).subspan(kHeaderSize, std::min(sent.size() - kHeaderSize, kLongestPayload));
  const auto frame = ReadHartFrame(payload);
  if (!frame || (frame->delimiter & kFrameTypeMask) != kReplyType || frame->body.size() < 2 ||
      (Parity(payload) != 0 && Parity(payload.first(frame->size)) != 0)) {
    return {};
  }
  return {frame, payload.size() > frame->size};
}

AnswerTarget::Verdict AnswerTarget::TakeVerdict() {
  controller_.SetFault({});
  const std::lock_guard lock(mutex_);
  return std::exchange(verdict_, Verdict());
}

// An identity needs the short form, no communication error, and enough data.
AnswerTarget::Verdict AnswerTarget::TakeVerdictOnIdentity() {
  const Verdict verdict = TakeVerdict();
  const auto& reply = verdict.reply;
  const bool identifies = reply && reply->address.size() == 1 &&
                          reply->body.size() >= kIdentitySize && !IsCommunicationFault(*reply);
  return identifies ? verdict : Verdict();
}

void AnswerTarget::Verdict::Check(bool accepted) const {
  Expect(!accepted || reply, "A damaged answer was accepted");
  Expect(accepted || mayRefuse, "A sound answer was refused");
}

}  // namespace testbed
