#include <thread>

#include "fendral/Base/LanguageSupport.h"
#include "fendral/Xml/XMLLoader.h"
#include "tests/fendral/Core/CoreFixture.h"

namespace {

using CoreLifetimeTest = CoreFixture;

TEST_F(CoreLifetimeTest, OnlyTheLastCoreToTerminateEmptiesTheSchemasAndTexts) {
  CDTMBaseImpl second;
  second.Initialize(&hooks_, nullptr, nullptr);
  GetLanguageSupport()->SetText(L"KEY", L"Text");
  GetXmlLoader()->SetSchemaCache(xml::CreateSchemaCache());

  second.Terminate();
  EXPECT_FALSE(log_.Contains("Imbalance"));
  second.Terminate();
  EXPECT_TRUE(log_.Contains(LogLevel::Warning, "Imbalance between Initialize and Terminate"));
  EXPECT_TRUE(GetLanguageSupport()->HasText(L"KEY"));
  EXPECT_TRUE(GetXmlLoader()->GetSchemaCache());

  core_->Terminate();
  EXPECT_FALSE(GetLanguageSupport()->HasText(L"KEY"));
  EXPECT_FALSE(GetXmlLoader()->GetSchemaCache());
}

TEST_F(CoreLifetimeTest, AFailedInitializeLeavesNoCountAndNoDictionary) {
  CDTMBaseImpl failing;
  RefuseThreadsForTesting(true);
  EXPECT_THROW(failing.Initialize(&hooks_, nullptr, nullptr), std::runtime_error);
  RefuseThreadsForTesting(false);
  EXPECT_EQ(CDTMBaseImpl::GetLiveInstanceCount(), 1u);
  EXPECT_FALSE(failing.GetChannelDictionary());
}

TEST_F(CoreLifetimeTest, TerminateWithoutShutdownEndsTheUpdatesAndLeavesTheFrame) {
  const auto control = OpenControl();
  core_->SetIsCommunicating(true);
  control->AwaitUpdates(1);
  core_->Terminate();
  EXPECT_EQ((control->AddRef(), control->Release()), 1u);
  EXPECT_EQ((frame_->AddRef(), frame_->Release()), 1u);

  core_->SetState(DtmState::Online, true);
  core_->SignalFunctionChanged();
  EXPECT_FALSE(core_->SignalSaveRequest());
  EXPECT_EQ(TakeFrameCalls(), Calls{});
  EXPECT_FALSE(log_.Contains("Level: 1"));
  EXPECT_FALSE(com::IsEmpty(core_->GetXMLSchemaPath()));
}

TEST_F(CoreLifetimeTest, ACloseRequestSurvivesAFrameThatReleasesTheDtmInsideIt) {
  frame_->On("CloseActiveXControlRequest", [&](const testbed::Call&) {
    core_->Terminate();
    core_.reset();
    hooks_.callbackTag = L"Gone";
  });
  // The refusal makes the request log, for which it needs the device tag.
  frame_->Refuse("CloseActiveXControlRequest", E_FAIL);
  ASSERT_TRUE(core_->GetUIManager().CloseControlAsync(L"Invoke"));
  EXPECT_EQ(TakeFrameCalls(), Calls{});

  ASSERT_TRUE(
      testbed::PumpUntil([&] { return log_.Contains("CloseActiveXControlRequest failed"); }));
  EXPECT_TRUE(log_.Contains(LogLevel::Warning, "DeviceTag"));
  EXPECT_FALSE(log_.Contains("Gone"));
}

TEST_F(CoreLifetimeTest, ACloseRequestThatStartsAfterTheEndDoesNothing) {
  FakeStatus status;
  status.refusedFrameOperations = {FrameOperation::ActiveX};
  CFrameLink link;
  link.Attach(&status);
  link.SetContainer(frame_);
  link.Detach();

  EXPECT_FALSE(link.CloseActiveXRequest(L"Invoke"));
  EXPECT_EQ(TakeFrameCalls(), Calls{});
  EXPECT_FALSE(log_.Contains("Level: 1"));
}

TEST_F(CoreLifetimeTest, WorkersReadWholeTextsWhileTheFrameReplacesThem) {
  std::atomic<bool> done = false;
  std::atomic<int> reads = 0;
  std::atomic<int> damaged = 0;
  const auto replace = [&](wchar_t letter) {
    const std::wstring text(200, letter);
    core_->SetSystemTag(text.c_str());
    core_->SetSystemGuiLabel(text.c_str());
    core_->SetLanguage(text.c_str());
  };
  replace(L'a');
  std::thread reader([&] {
    for (; !done; ++reads) {
      for (const _bstr_t& text :
           {core_->GetSystemTag(), core_->GetSystemGuiLabel(), core_->GetLanguage()}) {
        damaged += !com::Equals(text, std::wstring(200, *com::CStr(text)));
      }
    }
  });
  for (int round = 0; round < 5000 || reads < 5000; ++round) {
    replace(L'a' + round % 26);
  }
  done = true;
  reader.join();
  EXPECT_EQ(damaged, 0);
}

TEST_F(CoreLifetimeTest, CountsTheCoresOfSeveralThreads) {
  std::vector<std::jthread> frames;
  for (int frame = 0; frame < 4; ++frame) {
    frames.emplace_back([&] {
      const com::Apartment apartment;
      for (int round = 0; round < 10; ++round) {
        CDTMBaseImpl core;
        core.Initialize(&hooks_, nullptr, nullptr);
        core.Terminate();
      }
    });
  }
  frames.clear();
  EXPECT_EQ(CDTMBaseImpl::GetLiveInstanceCount(), 1u);
}

}  // namespace
