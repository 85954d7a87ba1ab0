/*
 * Drives the communication DTM from both sides: clients play child DTMs that connect, exchange
 * HART commands and disconnect, while a simulated controller records requests and can spoil its
 * replies. The DTM, the frame, the controller and the gate are shared through the fixture. A
 * request returns a PendingAnswer at once, and Await gives the answer that arrives later. Tests
 * judge the answers, the recorded connections and the DTM's state, which is Online while a child
 * is connected and CommunicationSet otherwise.
 */
#include "tests/system/SystemTest.h"

namespace {

using namespace testbed;
using Communication = OnlineSystemTest;

// The empty last member means that no device is fitted, so scans find nothing here and connects
// fail.
constexpr FittedDevice kEmptyChannel = {1, 1, {}};

// A line for each connection, with its requests in hexadecimal.
std::vector<std::string> Transcribe(const SimulatedController& controller) {
  std::vector<std::string> lines;
  for (const auto& conversation : controller.GetRecording()) {
    std::string& line = lines.emplace_back();
    for (const Bytes& request : conversation) {
      line += line.empty() ? "" : " ";
      for (const std::uint8_t byte : request) {
        // High half first: 0x1A is 26, and 26 / 16 = 1 and 26 % 16 = 10 give "1A".
        line += {"0123456789ABCDEF"[byte / 16], "0123456789ABCDEF"[byte % 16]};
      }
    }
  }
  return lines;
}

TEST_F(Communication, TheBytesOnTheWireAreExact) {
  HartClient client = Connected(kPressureGauge);
  client.RequestTransaction(3, L"12aB").Await();
  client.RequestTransaction(0).Await();
  client.RequestDisconnect().Await();

  // The first line was recorded before the client connected; then come the connect, command 3 and
  // command 0, and the disconnect sends nothing. The leading number runs on from 1 to 7 across
  // connections. In the third line the data 12aB follows command 03 and count 02, and 8D is the
  // exclusive or of the frame's bytes before it.
  const std::vector<std::string> expected = {
      "00000001100000000001020300000000",
      "000000021000000000000503010000000200000002 00000003100000000000050302000000",
      "00000004100000000000050301000000829121040506030212AB8D 00000005100000000000050302000000",
      "000000061000000000000503010000000200000002 00000007100000000000050302000000",
  };
  EXPECT_EQ(Transcribe(controller_), expected);
}

TEST_F(Communication, ARequestWrittenWithPrefixesKeepsItsData) {
  HartClient client = ClientOf(kPressureGauge);
  // Same meaning as a request without prefixes. The DTM has to find the elements by namespace, or
  // it would miss the data and send the command without it.
  const _bstr_t request = com::ReplaceFirst(
      LR"(<h:FDT xmlns:h='x-schema:FDTHARTCommunicationSchema.xml'
                 xmlns:fdt='x-schema:FDTDataTypesSchema.xml'>
            <h:DataExchangeRequest commandNumber='3' communicationReference='{0}'>
              <fdt:CommunicationData byteArray='12AB'/>
            </h:DataExchangeRequest>
          </h:FDT>)",
      L"{0}", Lookup(client.Connect(), L"//@communicationReference"));
  // Made before the request, because the request carries its invoke id.
  const PendingAnswer answer(client.GetChild());
  ASSERT_TRUE(AskFlag(client.GetChannel(), &IFdtCommunication::TransactionRequest,
                      answer.GetInvokeId(), request));
  answer.Await();
  // The frame must be the one that command 3 with two data bytes gives when the request is written
  // without prefixes.
  EXPECT_NE(Transcribe(controller_).back().find("829121040506030212AB8D"), std::string::npos);
}

TEST_F(Communication, AChildConnectsReadsAndDisconnects) {
  HartClient client = ClientOf(kThermometer);
  const _bstr_t connected = client.Connect(3);
  const std::wstring reference = Lookup(connected, L"//@communicationReference");
  EXPECT_EQ(Lookup(connected, L"//@*"), L"Varnel Communication,5,0," + reference + L",3");
  const Call call = client.GetChild().WaitFor("OnConnectResponse2");
  EXPECT_EQ(Lookup(call.arguments[1].c_str(), L"//@*"), L"1,2,1,0");
  EXPECT_EQ(GetState(), L"Online");

  EXPECT_EQ(Lookup(client.RequestTransaction(1).Await(), L"//@*"),
            L"1," + reference + L"," + kTemperature + L",0,0");
  // The loop current of 12 mA comes first.
  EXPECT_EQ(Lookup(client.RequestTransaction(3).Await(), L"//@byteArray"),
            std::wstring(L"41400000") + kTemperature);
  EXPECT_EQ(Lookup(client.RequestTransaction(99).Await(), L"//CommandResponse/@value"), L"64");
  // In HART a first status byte with its top bit set reports a communication error: 0x88 is the
  // 136 expected below. The second byte, 0x40 or 64, is the device status. CD is the exclusive or
  // of the bytes before it, so the frame itself is valid.
  controller_.SetFault(ReplyWith({0x06, 0x00, 0x01, 0x02, 0x88, 0x40, 0xCD}));
  EXPECT_EQ(Lookup(client.RequestTransaction(1).Await(),
                   L"//@deviceStatus | //CommunicationStatus/@value"),
            L"64,136");

  EXPECT_EQ(Lookup(client.RequestDisconnect().Await(), L"//DisconnectResponse/@*"), reference);
  EXPECT_EQ(GetState(), L"CommunicationSet");
  // Going online, online, going offline, and back.
  EXPECT_EQ(frame_->Count("OnStateChanged"), 4u);
}

TEST_F(Communication, AConnectWithoutAShortAddressIsRefusedAndNeverExecuted) {
  HartClient refused = ClientOf(kThermometer);
  // Takes the address out of the finished request, leaving the rest as it was.
  refused.SetRewrite([](const _bstr_t& request) {
    return com::ReplaceFirst(request, L"<ShortAddress shortAddress='0'/>", L"");
  });
  // Recording starts afresh, so earlier connections do not count below.
  controller_.StartRecording();
  EXPECT_THROW(refused.RequestConnect(), std::runtime_error);
  // The execute thread takes jobs in order, so a job for the refused request would come first.
  HartClient accepted = Connected(kLevelGauge);
  EXPECT_EQ(controller_.GetRecording().size(), 1u);
  EXPECT_TRUE(refused.GetChild().GetCalls().empty());
  // Nor has the refused request left a connection behind.
  accepted.RequestDisconnect().Await();
  EXPECT_EQ(GetState(), L"CommunicationSet");
}

// The state follows the number of open connections: the first disconnect leaves one and changes
// nothing, the second leaves none.
TEST_F(Communication, OnlyTheLastDisconnectTakesTheDtmOffline) {
  HartClient first = Connected();
  HartClient second = Connected(kLevelGauge);
  EXPECT_EQ(GetState(), L"Online");
  first.RequestDisconnect().Await();
  EXPECT_EQ(GetState(), L"Online");
  second.RequestDisconnect().Await();
  EXPECT_EQ(GetState(), L"CommunicationSet");
}

TEST_F(Communication, AConnectWithoutAUsableDeviceLeavesTheDtmOffline) {
  EXPECT_EQ(ErrorOf(ClientOf(kEmptyChannel).Connect()), L"noConnection");
  // A valid frame whose count of 2 covers just the two status bytes. The device reports no error
  // but sends no identity, so there is nothing to connect to.
  controller_.SetFault(ReplyWith({0x06, 0x00, 0x00, 0x02, 0x00, 0x00, 0x04}));
  EXPECT_EQ(ErrorOf(ClientOf(kThermometer).Connect()), L"noConnection");
  EXPECT_EQ(GetState(), L"CommunicationSet");
}

TEST_F(Communication, TheTagMayChangeWhileTheWorkersUseIt) {
  // The second tag has characters that must be escaped in XML, so pasting it in raw would spoil
  // the answer.
  const std::wstring tags[] = {L"Varnel Communication", L"<PLC & '7'>"};
  HartClient client = ClientOf(kEmptyChannel);
  controller_.StartRecording();
  std::vector<PendingAnswer> answers;
  while (answers.size() < 30) {
    answers.push_back(client.RequestConnect());
  }
  // A connect makes one connection, so the tag keeps changing until the last of the 30 has reached
  // the controller. The upper limit keeps the loop from running forever.
  for (int i = 0; i < 100'000 && controller_.GetRecording().size() < answers.size(); ++i) {
    dtm_->SetItem(L"deviceTag", tags[i % 2].c_str());
    dtm_->SetItem(L"ApplyChanges");
  }
  for (const PendingAnswer& answer : answers) {
    const std::wstring tag = Lookup(answer.Await(), L"//@tag");
    // Either tag will do, but it has to be whole; a mixture of both would mean that a worker read
    // it during a change.
    EXPECT_TRUE(tag == tags[0] || tag == tags[1]) << tag;
  }
}

TEST_F(Communication, ManyChildrenGetTheirOwnAnswersInOrder) {
  constexpr int kChildren = 24;
  std::vector<HartClient> clients;
  std::vector<std::wstring> answered;
  for (int slot = 0; slot < kChildren; ++slot) {
    const auto mark = static_cast<std::uint8_t>(slot);
    // The slot number is also the unit of the device's value, so the first byte of an answer to
    // command 1 tells which device sent it.
    const FittedDevice fitted = {slot, slot % 8, {1, 2, {3, 4, mark}, mark, 0}};
    controller_.Fit(fitted);
    // Notes the invoke ids in the order in which the answers reach the children.
    clients.emplace_back(Connected(fitted)).GetChild().On("OnTransactionResponse", [&](auto& call) {
      answered.push_back(call.arguments[0]);
    });
  }

  std::vector<PendingAnswer> answers;
  for (int i = 0; i < 4 * kChildren; ++i) {
    // The 96 requests go round the 24 children, so neighbouring requests belong to different ones.
    answers.push_back(clients[i % kChildren].RequestTransaction(1));
  }
  for (std::size_t i = 0; i < answers.size(); ++i) {
    const std::wstring unit = Lookup(answers[i].Await(), L"//@byteArray").substr(0, 2);
    // Request 30, for example, went to child 30 % 24 = 6 and must bring back unit 6.
    EXPECT_EQ(std::stoul(unit, nullptr, 16), i % kChildren);
    // Answers must also arrive in the order of the requests, across children.
    EXPECT_TEXT(answered.at(i), answers[i].GetInvokeId());
  }
}

TEST_F(Communication, ADataAnswerCutAnywhereIsAnErrorAndTheNextExchangeSucceeds) {
  HartClient client = Connected();
  // The header, and the reply to command 1 in the long form.
  constexpr std::size_t kWholeAnswer = 16 + 16;
  // The reply has 16 bytes: delimiter 1, address 5, command 1, count 1, status 2, data 5 and
  // checksum 1. With the 16 of the header that is 32, and the round that lets 32 through is the
  // one that succeeds.
  for (std::size_t size = 0; size <= kWholeAnswer; ++size) {
    controller_.SetFault(CutOff(Operation::Read, size, true));
    EXPECT_EQ(ErrorOf(client.RequestTransaction(1).Await()),
              size < kWholeAnswer ? L"unknownError" : L"")
        << size;
    controller_.SetFault(nullptr);
    // Shows that the cut answer left nothing behind that the next exchange would read.
    EXPECT_EQ(ReadValue(client), kTemperature) << size;
  }
}

TEST_F(Communication, DataThatMakesNoFrameIsNotSent) {
  HartClient client = Connected();
  controller_.StartRecording();
  // 512 digits are 256 bytes, one more than the frame's one-byte count can express.
  const std::wstring tooLong(2 * 256, L'A');
  // The others have an odd number of digits, a letter that is no hex digit, and a minus sign that
  // a lenient number parser might accept.
  for (const wchar_t* data : {tooLong.c_str(), L"AAA", L"0G", L"00-1"}) {
    EXPECT_EQ(ErrorOf(client.RequestTransaction(1, data).Await()), L"unknownError") << data;
  }
  // 255 bytes are the most that fit, and this is the one request that gets through to the
  // controller.
  EXPECT_EQ(ErrorOf(client.RequestTransaction(1, std::wstring(2 * 255, L'A').c_str()).Await()),
            L"");
  EXPECT_EQ(controller_.GetRecording().size(), 1u);
}

TEST_F(Communication, AnAbortDropsTheRequestsOfItsConnectionOnly) {
  HartClient aborted = Connected();
  HartClient other = Connected();
  // While this request is held, the next one stays in the queue, which is where the abort has to
  // find it.
  Hold([&] { return aborted.RequestTransaction(1); });
  controller_.StartRecording();
  aborted.RequestTransaction(3);
  aborted.Abort();
  gate_.Open();

  EXPECT_EQ(ReadValue(other), kTemperature);
  // The one connection belongs to the other child's read; the queued command 3 was not sent.
  EXPECT_EQ(controller_.GetRecording().size(), 1u);
  EXPECT_EQ(aborted.GetChild().GetCalls().size(), 1u) << "only the connect is answered";
  // The connection is gone, so a new request is refused at once instead of being queued.
  EXPECT_THROW(aborted.RequestTransaction(1), std::runtime_error);
  EXPECT_EQ(GetState(), L"Online");
  other.Abort();
  EXPECT_EQ(GetState(), L"CommunicationSet");
}

TEST_F(Communication, TheLastTwoDisconnectsQueuedTogetherTakeTheDtmOffline) {
  HartClient first = Connected();
  HartClient second = Connected(kLevelGauge);
  // The response thread stays in this answer until both disconnects have been executed.
  first.GetChild().On("OnTransactionResponse", [&](const Call&) {
    first.RequestDisconnect();
    second.RequestDisconnect();
    // Neither disconnect has been answered yet, so the state has to follow their execution and not
    // the delivery of the answers. Pumping lets the DTM's work go on while this handler waits.
    EXPECT_TRUE(PumpUntil([&] { return GetState() == L"CommunicationSet"; }));
  });
  first.RequestTransaction(1);
  second.GetChild().WaitFor("OnDisconnectResponse");
  EXPECT_EQ(first.GetChild().Count("OnDisconnectResponse"), 1u);
  EXPECT_EQ(GetState(), L"CommunicationSet");
}

TEST_F(Communication, AnAbortDuringAnotherChildsConnectLeavesTheDtmOnline) {
  HartClient leaving = Connected();
  HartClient arriving = ClientOf(kLevelGauge);
  // The response thread stays in this answer, so the disconnected child can still abort. It does so
  // when the frame hears that the connect has taken the DTM online again.
  constexpr std::size_t kOnlineAgain = 6;
  frame_->On("OnStateChanged", [&](const Call&) {
    if (frame_->Count("OnStateChanged") == kOnlineAgain) {
      // This child's connection has already been taken off. Counting it off again would use up the
      // arriving child's connection and take the DTM offline.
      leaving.Abort();
    }
  });
  leaving.GetChild().On("OnTransactionResponse", [&](const Call&) {
    leaving.RequestDisconnect();
    arriving.RequestConnect();
    frame_->WaitFor("OnStateChanged", kOnlineAgain);
  });
  leaving.RequestTransaction(1);
  arriving.GetChild().WaitFor("OnConnectResponse2");
  // The handler refers to locals of this test, and the frame belongs to the fixture, which
  // outlives them.
  frame_->On("OnStateChanged", nullptr);
  EXPECT_EQ(GetState(), L"Online");
}

TEST_F(Communication, ATopologyScanReportsTheDeviceOrNone) {
  const _bstr_t found = ClientOf(kThermometer).RequestTopologyScan(*frame_).Await();
  EXPECT_EQ(Lookup(found, L"/TopologyScan/fdthartdevice:HARTDevice/@*"), L"38,10,,0,");
  const _bstr_t none = ClientOf(kEmptyChannel).RequestTopologyScan(*frame_).Await();
  // An empty channel still gets an answer, just without a device, and it is not reported as an
  // error.
  EXPECT_FALSE(xml::SelectNode(ParseXml(none), L"/TopologyScan/*"));
  EXPECT_EQ(frame_->Count("OnScanResponse"), 2u);
  EXPECT_EQ(frame_->Count("OnErrorMessage"), 0u);
  EXPECT_EQ(GetState(), L"CommunicationSet");
}

TEST_F(Communication, AChannelScanReportsTheDeviceOrNone) {
  const _bstr_t found = ClientOf(kLevelGauge).RequestChannelScan(*frame_).Await();
  EXPECT_EQ(Lookup(found, L"//DevScanId:ScanIdentification/*/@*"), L"0,HART,1,19,200,1,1.0,,,0,0,");
  const _bstr_t none = ClientOf(kEmptyChannel).RequestChannelScan(*frame_).Await();
  // With nothing found, the answer consists of the protocol and the mark that it is the final one.
  EXPECT_EQ(Lookup(none, L"//@*"), std::wstring(kHartProtocol) + L",final");
  EXPECT_EQ(frame_->Count("IDtmScanEvents::OnScanResponse"), 2u);
}

TEST_F(Communication, AScanDoesNotGoOnAfterAFailedCheck) {
  // The check gets no byte of its reply.
  controller_.SetFault(CutOff(Operation::Check, 0, true));
  controller_.StartRecording();
  ClientOf(kThermometer).RequestTopologyScan(*frame_).Await();
  EXPECT_EQ(frame_->WaitFor("OnErrorMessage").arguments[1], L"Channel scan operation failed");
  // That is the check's own connection; the scan must not open another after it.
  EXPECT_EQ(controller_.GetRecording().size(), 1u);
}

TEST_F(Communication, ACancelledScanIsNotAnswered) {
  HartClient client = ClientOf(kThermometer);
  const PendingAnswer cancelled = Hold([&] { return client.RequestChannelScan(*frame_); });
  EXPECT_TRUE(
      AskFlag(client.GetChannel(), &IFdtChannelScan::CancelAction, cancelled.GetInvokeId()));
  gate_.Open();
  // Requests are executed in order, so an answer to the cancelled scan would have arrived before
  // this one.
  client.RequestChannelScan(*frame_).Await();
  EXPECT_FALSE(cancelled.HasArrived());
}

TEST_F(Communication, ANewAddressCountsFromTheNextSetCommunication) {
  // The temporary controller is gone at the end of this statement, which leaves a port that was
  // free a moment ago and where nobody listens.
  const std::wstring closedPort = std::to_wstring(SimulatedController().GetPort());
  dtm_->SetAddress(kLoopbackAddress, closedPort.c_str());
  // Still succeeds, because the DTM goes on using the address it had when communication was set.
  Connected();
  dtm_->ReleaseCommunication();

  EXPECT_FALSE(Ask(&IDtm::SetCommunication, nullptr));
  EXPECT_EQ(frame_->WaitFor("OnErrorMessage").arguments[1],
            L"Error on connection to Varnel Communication with the current parameters:\n"
            L"Controller IP Address: 127.0.0.1\nPort: " +
                closedPort + L"\nPlease check the network and settings.");
  EXPECT_EQ(GetState(), L"Configured");
}

TEST_F(Communication, ThePortMayHaveABasePrefixButDoesNotWrap) {
  const long long port = controller_.GetPort();
  // A hexadecimal or octal prefix and text behind the number are accepted, text before it is not.
  // The last three would hit the right port if cut to 16 bits: with port 5000, 70536 - 65536 is
  // 5000 again.
  const std::tuple<const char*, long long, bool> cases[] = {
      {"0x%llX", port, true},        {"0%llo", port, true},
      {"%lld/tcp", port, true},      {"abc%lld", port, false},
      {"%lld", port + 65536, false}, {"%lld", port + (1LL << 32), false},
      {"%lld", port - 65536, false},
  };
  // Communication is already set at this point and has to be released before a new address can
  // count.
  dtm_->ReleaseCommunication();
  for (const auto& [format, number, reachable] : cases) {
    char text[32];
    std::snprintf(text, sizeof text, format, number);
    dtm_->SetAddress(kLoopbackAddress, com::Widen(text));
    EXPECT_EQ(Ask(&IDtm::SetCommunication, nullptr), reachable) << text;
    // Follows a failed attempt too, so that each case starts from the same state.
    Ask(&IDtm::ReleaseCommunication);
  }
}

}  // namespace
