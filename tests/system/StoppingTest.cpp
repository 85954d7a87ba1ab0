// The orders in which a frame may stop communication and release the DTM.
#include <chrono>

#include "tests/system/SystemTest.h"

namespace {

using namespace testbed;

constexpr char kPrepared[] = "OnPreparedToReleaseCommunication";

class Stopping : public OnlineSystemTest {
 protected:
  bool Prepare() { return Ask(&IDtm::PrepareToReleaseCommunication); }
  bool ReleaseCommunication() { return Ask(&IDtm::ReleaseCommunication); }

  // The action runs inside the next call of the method only.
  static void Once(Recorder& receiver, const char* method, std::function<void()> action) {
    receiver.On(method, [&receiver, method, action](const Call&) {
      receiver.On(method, nullptr);
      // A call that waits for its own caller would end only at the DTM's time limit.
      const auto start = std::chrono::steady_clock::now();
      EXPECT_NO_THROW(action());
      EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(40));
    });
  }

  // Leaves a connect in the controller, which the DTM must finish before its workers can end. The
  // gate opens as soon as the frame's thread pumps messages.
  PendingAnswer HoldConnectUntilPumped(HartClient& client) {
    static Gate* gate;
    gate = &gate_;
    const PendingAnswer answer = Hold([&] { return client.RequestConnect(); });
    SetTimer(nullptr, 0, 0, [](HWND, UINT, UINT_PTR timer, DWORD) WINAPI {
      KillTimer(nullptr, timer);
      gate->Open();
    });
    return answer;
  }

  void ExpectCommunicationWorks() {
    HartClient client = Connected();
    EXPECT_EQ(ReadValue(client), kTemperature);
  }
};

TEST_F(Stopping, WithChildrenConnectedTheDtmIsOfflineBeforeTheFrameIsTold) {
  HartClient first = Connected();
  HartClient second = Connected(kLevelGauge);
  Once(*frame_, kPrepared, [&] { EXPECT_EQ(GetState(), L"CommunicationSet"); });
  dtm_->ReleaseCommunication();
  EXPECT_EQ(GetState(), L"Configured");

  dtm_->SetCommunication();
  EXPECT_THROW(first.RequestTransaction(1), std::runtime_error);
  ExpectCommunicationWorks();
}

TEST_F(Stopping, ASecondPreparationSharesTheStopThatIsUnderWay) {
  HartClient client = ClientOf(kThermometer);
  const PendingAnswer connect = Hold([&] { return client.RequestConnect(); });
  EXPECT_TRUE(Prepare());
  EXPECT_TRUE(Prepare());
  gate_.Open();
  frame_->WaitFor(kPrepared);
  EXPECT_TRUE(connect.HasArrived());

  // Once the stop is over, another preparation has its own answer.
  EXPECT_TRUE(Prepare());
  EXPECT_TRUE(ReleaseCommunication());
  dtm_->Release();
  EXPECT_EQ(frame_->Count(kPrepared), 2u);
}

TEST_F(Stopping, AReleaseThatDoesNotWaitForTheEventAwaitsTheThreads) {
  HartClient client = ClientOf(kThermometer);
  const PendingAnswer connect = HoldConnectUntilPumped(client);
  EXPECT_TRUE(Prepare());
  EXPECT_TRUE(ReleaseCommunication());
  EXPECT_TRUE(connect.HasArrived());
  EXPECT_EQ(GetState(), L"Configured");
  dtm_->Release();
  EXPECT_EQ(frame_->Count(kPrepared), 1u);
}

TEST_F(Stopping, AReleaseWithoutPreparationEndsTheWorkers) {
  HartClient client = ClientOf(kThermometer);
  const PendingAnswer connect = HoldConnectUntilPumped(client);
  EXPECT_TRUE(ReleaseCommunication());
  EXPECT_TRUE(connect.HasArrived());
  EXPECT_EQ(GetState(), L"Configured");
  EXPECT_EQ(frame_->Count(kPrepared), 0u);

  dtm_->SetCommunication();
  ExpectCommunicationWorks();
}

TEST_F(Stopping, CommunicationCanBeReleasedAndSetFromInsideTheEvent) {
  Connected();
  Once(*frame_, kPrepared, [&] {
    EXPECT_TRUE(ReleaseCommunication());
    dtm_->SetCommunication();
    ExpectCommunicationWorks();
    // A second stop, while the first stop thread is still in its call.
    dtm_->ReleaseCommunication();
    dtm_->SetCommunication();
  });
  EXPECT_TRUE(Prepare());
  frame_->WaitFor(kPrepared, 2);
  ExpectCommunicationWorks();
}

TEST_F(Stopping, TheDtmCanBePreparedForReleaseFromInsideTheEvent) {
  Once(*frame_, kPrepared, [&] {
    EXPECT_TRUE(ReleaseCommunication());
    EXPECT_TRUE(Ask(&IDtm::PrepareToRelease));
  });
  EXPECT_TRUE(Prepare());
  frame_->WaitFor("OnPreparedToRelease");
}

TEST_F(Stopping, TheDtmCanBeDestroyedFromInsideTheEvent) {
  Connected();
  Once(*frame_, kPrepared, [&] {
    EXPECT_TRUE(ReleaseCommunication());
    dtm_->Release();
    EXPECT_EQ(CallEntryPoint(kDtmLibrary, "DllCanUnloadNow"), S_OK);
  });
  // The stop thread then has a failure to log, without a DTM.
  frame_->Refuse(kPrepared, E_FAIL);
  EXPECT_TRUE(Prepare());
  frame_->WaitFor(kPrepared);
}

TEST_F(Stopping, TheDtmCanBeDestroyedWhileAReleaseAwaitsTheEvent) {
  Once(*frame_, kPrepared, [&] {
    EXPECT_TRUE(ReleaseCommunication());
    dtm_->Release();
  });
  EXPECT_TRUE(Prepare());
  ReleaseCommunication();
  frame_->WaitFor("OnPreparedToRelease");
}

// The stop cannot end before that call has returned, so the release is refused.
TEST_F(Stopping, AReleaseFromInsideAWorkersCallIsRefusedWithoutWaitingForThatWorker) {
  HartClient client = Connected();
  Once(client.GetChild(), "OnDisconnectResponse", [&] {
    EXPECT_FALSE(ReleaseCommunication());
    EXPECT_EQ(GetState(), L"CommunicationSet");
    // These two cannot be done while the worker is there.
    EXPECT_FALSE(Ask(&IDtm::PrepareToRelease));
    EXPECT_FALSE(Ask(&IDtm::SetCommunication, nullptr));
  });
  client.RequestDisconnect().Await();
  EXPECT_TRUE(ReleaseCommunication());
  EXPECT_EQ(GetState(), L"Configured");

  dtm_->SetCommunication();
  ExpectCommunicationWorks();
}

// The stop thread waits for that call, and the event still follows it.
TEST_F(Stopping, AReleaseFromInsideTheOfflineEventOfTheStopThreadIsRefusedWithoutWaiting) {
  Connected();
  Once(*frame_, "OnStateChanged", [&] { EXPECT_FALSE(ReleaseCommunication()); });
  EXPECT_TRUE(Prepare());
  frame_->WaitFor(kPrepared);
  EXPECT_EQ(GetState(), L"CommunicationSet");
  EXPECT_TRUE(ReleaseCommunication());
  EXPECT_EQ(GetState(), L"Configured");
}

TEST_F(Stopping, AChannelThatOutlivesItsDtmRefusesRequests) {
  HartClient client = Connected();
  dtm_->ReleaseCommunication();
  dtm_->Release();
  EXPECT_EQ(CallEntryPoint(kDtmLibrary, "DllCanUnloadNow"), S_FALSE);
  EXPECT_THROW(client.RequestTransaction(1), std::runtime_error);
}

}  // namespace
