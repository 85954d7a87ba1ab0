#include "testbed/fuzz/OnlineTarget.h"

#include "testbed/fuzz/Wire.h"

namespace testbed {
namespace {

constexpr int kChannelsPerSlot = 8;
constexpr int kReadPrimaryVariable = 1;
constexpr wchar_t kTemperature[] = L"2041AC0000";

xml::Document ParseAnswer(const _bstr_t& text) {
  xml::Document document;
  Expect(com::Attempt([&] { document = ParseXml(text); }), "An answer is not well-formed");
  return document;
}

}  // namespace

OnlineTarget::OnlineTarget() {
  dtm_.InitNew();
  dtm_.Config();
  dtm_.SetAddress(kLoopbackAddress, com::ToText(std::to_wstring(controller_.GetPort())));
  dtm_.SetCommunication();
  connected_ = MakeClient(kThermometer);
  Reconnect();
}

bool OnlineTarget::Feed(Random& random) {
  controller_.StartRecording();
  const bool accepted = Exchange(random);
  CheckAnswerCount();
  return accepted;
}

void OnlineTarget::CheckHealth() {
  const xml::Document answer = Await(connected_->RequestTransaction(kReadPrimaryVariable));
  Expect(FindFirst(answer, L"//@byteArray") == kTemperature, "A sound transaction failed");
  CheckAnswerCount();
}

HartClient OnlineTarget::MakeClient(const FittedDevice& fitted) {
  return HartClient(dtm_.GetChannel(1L + fitted.slot * kChannelsPerSlot + fitted.channel), child_);
}

xml::Document OnlineTarget::Await(const PendingAnswer& answer) {
  ++awaited_;
  return ParseAnswer(answer.Await());
}

xml::Document OnlineTarget::AwaitConnection(HartClient& client, const PendingAnswer& answer) {
  const xml::Document document = Await(answer);
  client.AwaitConnection(answer);
  return document;
}

xml::Document OnlineTarget::AwaitScan(const PendingAnswer& answer) {
  ++awaited_;
  const _bstr_t text = answer.Await();
  return com::IsEmpty(text) ? nullptr : ParseAnswer(text);
}

void OnlineTarget::Reconnect() {
  Expect(!IsCommunicationError(AwaitConnection(*connected_, connected_->RequestConnect())),
         "A sound connect request failed");
}

std::vector<Bytes> OnlineTarget::TakeFrames(const FittedDevice& fitted) {
  std::vector<Bytes> frames;
  for (const SimulatedController::Conversation& conversation : controller_.GetRecording()) {
    for (const Bytes& request : conversation) {
      Expect(IsSoundRequest(request, fitted), "The controller got a malformed request");
      if (request.size() > SimulatedController::kHeaderSize) {
        frames.emplace_back(request.begin() + SimulatedController::kHeaderSize, request.end());
      }
    }
  }
  controller_.StartRecording();
  return frames;
}

// Answers keep their order, so one too many shows at the latest with the next awaited one.
void OnlineTarget::CheckAnswerCount() {
  const std::size_t arrived = child_->GetCalls().size() + frame_->Count("OnScanResponse") +
                              frame_->Count("IDtmScanEvents::OnScanResponse");
  Expect(arrived == std::exchange(awaited_, 0), "An answer came that no accepted request awaited");
  child_->ForgetCalls();
  frame_->ForgetCalls();
}

bool IsCommunicationError(const xml::Document& answer) {
  return FindFirst(answer, L"//@communicationError").has_value();
}

}  // namespace testbed
