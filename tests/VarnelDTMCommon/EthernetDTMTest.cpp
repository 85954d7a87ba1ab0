/*
 * Runs EthernetDTM against a simulated controller on the loopback address, to see how it handles
 * answers that are wrong, late, split or absent. A test sets a fault on the controller or shortens
 * a time limit, then makes an exchange with CheckController or Transact, which report failure by
 * false or an empty optional. Transact sends its request and then repeats a read on the same
 * connection until the reply is ready. What the controller recorded shows how many connections and
 * messages were really made.
 */
#include <climits>
#include <future>
#include <thread>

#include "VarnelDTMCommon/EthernetDTM.h"
#include "platform/com/Scoped.h"
#include "testbed/ControllerFaults.h"
#include "tests/support/Testing.h"

namespace {

using namespace std::chrono_literals;
using namespace testbed;

const Bytes kReadValue = {0x02, 0x00, 0x01, 0x00, 0x03};
const Bytes kValueReply = kThermometer.device.Reply(kReadValue);

class ControllerLink : public testing::Test {
 protected:
  // Far more time than the loopback needs, so a test that sets no limits fails by its fault and
  // not by the clock. The limits are, in order, for connecting, the check, the send, a read and
  // the polling as a whole.
  void SetUp() override { UseLimits({30s, 30s, 30s, 30s, 30s}); }

  // The limits belong to the constructor, so the link is made anew and has to be told the address
  // again.
  void UseLimits(const LinkTimeLimits& limits) {
    link_.emplace(limits);
    link_->SetAddress("127.0.0.1", controller_.GetPort());
  }

  std::optional<Bytes> ReadValue() { return link_->Transact({0, 0, 0}, kReadValue); }
  // Send and Read are steps of one exchange, so for either of them the whole exchange runs and the
  // fault picks the step.
  bool Succeeds(Operation operation) {
    return operation == Operation::Check ? link_->CheckController() : ReadValue().has_value();
  }

  SimulatedController controller_;
  std::optional<EthernetDTM> link_;
};

TEST_F(ControllerLink, AnyWrongFieldOfAHeaderFailsTheExchange) {
  for (const Operation operation : {Operation::Check, Operation::Send, Operation::Read}) {
    for (std::size_t position = 0; position < kHeaderSize; ++position) {
      controller_.SetFault(WrongByte(operation, position));
      // The link compares the bytes 0 to 12 of a header. From 13 on a wrong byte is ignored and
      // the exchange succeeds.
      EXPECT_EQ(Succeeds(operation), position > 12) << int(operation) << " at " << position;
    }
  }
}

TEST_F(ControllerLink, NotReadyRepeatsTheSameReadOnTheSameConnection) {
  for (const std::size_t size : {8, 12, 16}) {
    controller_.SetFault(NotReady(3, size));
    controller_.StartRecording();
    EXPECT_EQ(ReadValue(), kValueReply) << size;

    const auto recording = controller_.GetRecording();
    ASSERT_EQ(recording.size(), 1u);
    // The five messages are the request and four reads, three of them answered with not ready. The
    // reads are equal in every byte, so a repetition takes no new sequence number.
    ASSERT_EQ(recording[0].size(), 5u);
    EXPECT_EQ(std::ranges::count(recording[0], recording[0].back()), 4);
  }
}

TEST_F(ControllerLink, OnlyTheTypeOfANotReadyCounts) {
  const Fault renumber = [](Operation, SimulatedController::Answer& answer) {
    // The length picks out the not ready answers. They get a different first byte, which is part
    // of the sequence number, while the real answers stay as they are.
    if (answer.bytes.size() == kShortestAnswerSize) {
      answer.bytes[0] = 0xEE;
    }
  };
  controller_.SetFault(Both(NotReady(3, kShortestAnswerSize), renumber));
  EXPECT_EQ(ReadValue(), kValueReply);
}

TEST_F(ControllerLink, AnswersInPiecesArePutTogether) {
  // Pieces of 8 cut a not ready of 16 bytes in half, and its first half is as long as a complete
  // short one. The length alone then does not tell whether more will follow.
  for (const std::size_t pieceSize : {1, 3, 8, 13, 16, 20}) {
    for (const std::size_t notReadySize : {8, 16}) {
      controller_.SetFault(Both(NotReady(2, notReadySize), InPieces(pieceSize)));
      EXPECT_TRUE(link_->CheckController()) << pieceSize;
      EXPECT_EQ(ReadValue(), kValueReply) << pieceSize << ", not ready in " << notReadySize;
    }
  }
}

TEST(ControllerMessages, AnAnswerNumberedLikeTheMarkIsNotTakenForTheRestOfAHeader) {
  // Read as a sequence number, the first four bytes are 0x3030, the same as the mark, so they
  // cannot decide. The last byte does: with 2 these bytes are an answer of their own, with 0 the
  // rest of a header.
  EXPECT_FALSE(BeginsWithRestOfHeader(Bytes{0, 0, 0x30, 0x30, 0, 0, 0, 2}, 8, 0x3030));
  EXPECT_TRUE(BeginsWithRestOfHeader(Bytes{0, 0, 0x30, 0x30, 0, 0, 0, 0}, 8, 0x3030));
}

TEST_F(ControllerLink, SilenceEndsAtTheLimitOfItsStep) {
  // Just the limit under test is short. A step held to a different one would wait for an hour. The
  // silence begins before the answer, within its header or right behind the header.
  const std::tuple<Operation, std::size_t, LinkTimeLimits> cases[] = {
      {Operation::Check, 0, {1h, 100ms, 1h, 1h, 1h}},
      {Operation::Send, 8, {1h, 1h, 100ms, 1h, 1h}},
      {Operation::Read, 7, {1h, 1h, 1h, 100ms, 1h}},
      {Operation::Read, kHeaderSize, {1h, 1h, 1h, 100ms, 1h}},
  };
  for (const auto& [operation, size, limits] : cases) {
    UseLimits(limits);
    controller_.SetFault(CutOff(operation, size, false));
    EXPECT_FALSE(Succeeds(operation)) << int(operation) << " after " << size;
  }
}

// A step that begins after its deadline waits no time at all; no answer can be there yet, since the
// controller stays silent. Should the wait have no end, this test's own controller hangs up, which
// ends it.
TEST_F(ControllerLink, AStepWhoseLimitHasPassedFailsAtOnceAndClosesTheConnection) {
  const std::pair<Operation, LinkTimeLimits> cases[] = {
      {Operation::Check, {1h, -1s, 1h, 1h, 1h}},
      {Operation::Send, {1h, 1h, -1s, 1h, 1h}},
      {Operation::Read, {1h, 1h, 1h, -1s, 1h}},
  };
  for (const auto& [operation, limits] : cases) {
    SCOPED_TRACE(int(operation));
    std::optional<SimulatedController> silent(std::in_place);
    silent->SetFault(CutOff(operation, 0, false));
    UseLimits(limits);
    link_->SetAddress("127.0.0.1", silent->GetPort());
    // The exchange has a thread of its own, so this one can stop waiting after 2 s and end it by
    // destroying the controller. Otherwise get() might not return.
    auto exchange = std::async(std::launch::async, [&] { return Succeeds(operation); });
    const bool ended = exchange.wait_for(2s) == std::future_status::ready;
    if (!ended) {
      silent.reset();
    }
    EXPECT_FALSE(exchange.get());
    // Has to leave the test, because silent is empty when the exchange did not end by itself.
    ASSERT_TRUE(ended) << "The exchange still waited after 2 s";

    // The controller serves one connection at a time, so only a closed one lets another through.
    silent->SetFault(nullptr);
    EthernetDTM other;
    other.SetAddress("127.0.0.1", silent->GetPort());
    EXPECT_TRUE(other.CheckController());
  }
}

TEST_F(ControllerLink, PiecesDoNotExtendTheLimit) {
  Bytes frame = {0x06, 0x00, 0x01, 0xFF};
  frame.resize(frame.size() + 256);
  // The frame of 4 + 256 = 260 bytes arrives byte by byte. The first read shows that it is
  // acceptable, so the second can fail by time alone. A limit that began again with each piece
  // would let it through.
  controller_.SetFault(Both(ReplyWith(frame), InPieces(1)));
  EXPECT_EQ(ReadValue(), frame);
  UseLimits({1h, 1h, 1h, 300ms, 1h});
  EXPECT_FALSE(ReadValue());
}

TEST_F(ControllerLink, PollingGivesUp) {
  // Every single read is answered, so no other limit applies and the last one has to end the
  // repetition.
  UseLimits({1h, 1h, 1h, 1h, 200ms});
  controller_.SetFault(NotReady(INT_MAX));
  EXPECT_FALSE(ReadValue());
}

TEST_F(ControllerLink, NothingIsSentForAnImpossibleFrameOrAddress) {
  controller_.StartRecording();
  // A frame must have at least one byte and at most kMaxFrameSize. An address must be numeric, so
  // even "localhost" is refused.
  EXPECT_FALSE(link_->Transact({}, Bytes()));
  EXPECT_FALSE(link_->Transact({}, Bytes(kMaxFrameSize + 1)));
  for (const char* address : {"", "localhost"}) {
    link_->SetAddress(address, controller_.GetPort());
    EXPECT_FALSE(link_->CheckController()) << address;
  }
  // The controller serves connections in order, so by now it has seen all the earlier ones.
  link_->SetAddress("127.0.0.1", controller_.GetPort());
  EXPECT_TRUE(link_->CheckController());
  // The one connection is that of the check just made, so the four refused calls opened none.
  EXPECT_EQ(controller_.GetRecording().size(), 1u);
}

// An attempt that missed the refusal would wait out the fixture's limit of 30 s. That is long
// beside the few seconds allowed, yet stops the test well before the runner gives up on it.
TEST_F(ControllerLink, ARefusedConnectionFailsAtOnceAndTakesNoSequenceNumber) {
  // The temporary controller is gone at the end of this statement, and nothing listens on its port
  // any more.
  link_->SetAddress("127.0.0.1", SimulatedController().GetPort());
  for (const Operation operation : {Operation::Check, Operation::Check, Operation::Read}) {
    const auto start = std::chrono::steady_clock::now();
    EXPECT_FALSE(Succeeds(operation));
    ASSERT_LT(std::chrono::steady_clock::now() - start, 5s) << int(operation);
  }

  link_->SetAddress("127.0.0.1", controller_.GetPort());
  controller_.StartRecording();
  EXPECT_TRUE(link_->CheckController());
  const auto recording = controller_.GetRecording();
  ASSERT_EQ(recording.size(), 1u);
  // A message begins with its sequence number, highest byte first. It is still 1 after three
  // refused attempts, so a number is taken once there is a connection.
  EXPECT_EQ(Bytes(recording[0][0].begin(), recording[0][0].begin() + 4), (Bytes{0, 0, 0, 1}));
}

TEST_F(ControllerLink, AConnectionThatIsNeverTakenEndsAtItsLimit) {
  // Once the backlog of a socket that accepts nothing is full, further attempts go unanswered.
  const SOCKET deaf = socket(AF_INET, SOCK_STREAM, IPPROTO_TCP);
  const com::ScopeExit close([&] { closesocket(deaf); });
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  int size = sizeof address;
  // The port is still 0 here, which lets the system choose a free one. getsockname then tells
  // which.
  ASSERT_EQ(bind(deaf, reinterpret_cast<sockaddr*>(&address), size), 0);
  ASSERT_EQ(getsockname(deaf, reinterpret_cast<sockaddr*>(&address), &size), 0);
  ASSERT_EQ(listen(deaf, 1), 0);

  // While the backlog has room, the system completes the connection by itself and the check waits
  // in vain for an answer. Once it is full, connecting takes the time instead. Either may happen
  // here, so both limits are short.
  UseLimits({100ms, 100ms, 1h, 1h, 1h});
  link_->SetAddress("127.0.0.1", ntohs(address.sin_port));
  const auto start = std::chrono::steady_clock::now();
  for (int attempt = 0; attempt < 5; ++attempt) {
    EXPECT_FALSE(link_->CheckController());
    ASSERT_LT(std::chrono::steady_clock::now() - start, 20s);
  }
}

TEST_F(ControllerLink, ExchangesOfTwoThreadsTakeTurns) {
  // Both threads use the same link. If their exchanges mixed, one could receive the answer meant
  // for the other, and the wrong header would make it fail.
  const auto repeat = [this](Operation operation) {
    for (int i = 0; i < 20; ++i) {
      EXPECT_TRUE(Succeeds(operation));
    }
  };
  // A jthread joins when it is destroyed, so the checks are finished before the fixture takes down
  // the link and the controller.
  const std::jthread checker(repeat, Operation::Check);
  repeat(Operation::Read);
}

}  // namespace
