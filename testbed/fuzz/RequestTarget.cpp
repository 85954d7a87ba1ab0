#include "testbed/fuzz/RequestTarget.h"

#include "testbed/fuzz/Mutations.h"
#include "testbed/fuzz/Wire.h"

namespace testbed {
namespace {

// Whether the text is the number in decimal, with or without signs and blanks around it.
bool Spells(const std::optional<std::wstring>& text, int number) {
  wchar_t* end = nullptr;
  return text && std::wcstol(text->c_str(), &end, 10) == number && end != text->c_str() &&
         com::TextView(end).find_first_not_of(L" +-") == std::wstring::npos;
}

// A pair is whatever the C library reads as one hexadecimal number, such as "+1".
bool Spells(const std::wstring& text, const Bytes& data) {
  bool same = text.size() == data.size() * 2;
  for (std::size_t index = 0; same && index < data.size(); ++index) {
    const std::wstring pair = text.substr(index * 2, 2);
    wchar_t* end = nullptr;
    same = std::wcstol(pair.c_str(), &end, 16) == data[index] && !*end;
  }
  return same;
}

}  // namespace

bool RequestTarget::Exchange(Random& random) {
  // The rest are transactions, which have the most to get wrong and cost the least.
  enum Request { kConnect, kDisconnect, kAbort, kScan, kRequestCount = 20 };
  HartClient client = *connected_;
  client.SetRewrite([&](const _bstr_t& sound) {
    const _bstr_t text = MutateXml(sound, random);
    request_.Reset();
    com::Attempt([&] { request_ = ParseXml(text); });
    return text;
  });
  bool accepted = false;
  switch (random.Below(kRequestCount)) {
    case kConnect:
      accepted = Connect(client);
      break;
    case kDisconnect:
      accepted = Disconnect(client);
      break;
    case kAbort:
      accepted = Abort(client);
      break;
    case kScan:
      accepted = Scan(client);
      break;
    default:
      accepted = Transact(client, random);
  }
  TakeFrames(kThermometer);
  return accepted;
}

bool RequestTarget::Connect(HartClient& client) {
  const auto pending = Submit([&] { return client.RequestConnect(); });
  if (!pending) {
    return false;
  }
  const auto address = FindFirst(AwaitConnection(client, *pending), L"//@shortAddress");
  Expect(address && Spells(FindFirst(request_, L"//@shortAddress"), std::stoi(*address)),
         "A connect response has not the address of its request");
  client.SetRewrite({});
  Await(client.RequestDisconnect());
  return true;
}

bool RequestTarget::Transact(HartClient& client, Random& random) {
  const int command = random.OneIn(2) ? random.Below(4) : random.Byte();
  const auto pending = Submit([&] { return client.RequestTransaction(command, L"01A2fF"); });
  const xml::Document response = pending ? Await(*pending) : nullptr;
  const std::vector<Bytes> frames = TakeFrames(kThermometer);
  if (!response || IsCommunicationError(response)) {
    Expect(frames.empty(), "A transaction failed, but the device got a command");
    return false;
  }
  Expect(NamesTheConnection(), "A transaction ran without the connection's reference");
  Expect(frames.size() == 1, "A transaction did not send exactly one command");
  const HartFrame sent = *ReadHartFrame(frames[0]);
  Expect(Spells(FindFirst(request_, L"//@commandNumber"), sent.command),
         "The device got another command than the request names");
  // Data need not count in a request of another kind.
  Expect(Spells(FindFirst(request_, L"//@byteArray").value_or(L""), sent.body) ||
             (sent.body.empty() && !xml::SelectNode(request_, L"//FDT/DataExchangeRequest")),
         "The device got other data than the request holds");
  Expect(CarriesReply(response, ReadHartFrame(kThermometer.device.Reply(frames[0])).value()),
         "A response differs from the device's reply");
  return true;
}

bool RequestTarget::Disconnect(HartClient& client) {
  const auto pending = Submit([&] { return client.RequestDisconnect(); });
  if (!pending) {
    return false;
  }
  Expect(NamesTheConnection() && xml::SelectNode(Await(*pending), L"//DisconnectResponse"),
         "A disconnect was accepted for another reference, or got another answer");
  CheckClosedAndReconnect();
  return true;
}

// An abort has no answer, so only the connection tells what became of it.
bool RequestTarget::Abort(HartClient& client) {
  client.Abort();
  const bool closes = NamesTheConnection();
  closes ? CheckClosedAndReconnect() : CheckHealth();
  return closes;
}

bool RequestTarget::Scan(HartClient& client) {
  const auto pending = Submit([&] { return client.RequestChannelScan(*frame_); });
  if (!pending) {
    return false;
  }
  Expect(ReportsDevice(AwaitScan(*pending), kThermometer.device), "A scan missed the device");
  return true;
}

std::optional<PendingAnswer> RequestTarget::Submit(const std::function<PendingAnswer()>& request) {
  try {
    return request();
  } catch (const std::runtime_error&) {
    return std::nullopt;
  }
}

bool RequestTarget::NamesTheConnection() const {
  return request_ &&
         com::EqualsIgnoringCase(FindFirst(request_, L"//@communicationReference").value_or(L""),
                                 connected_->GetReference());
}

void RequestTarget::CheckClosedAndReconnect() {
  Expect(!Submit([&] { return connected_->RequestTransaction(0); }),
         "A closed connection still takes requests");
  Reconnect();
}

}  // namespace testbed
