#include <tlhelp32.h>

#include "fendral/Threading/Threads.h"
#include "platform/com/Module.h"
#include "platform/com/Scoped.h"
#include "tests/fendral/Face/TestControl.h"
#include "tests/fendral/Face/TestDtm.h"

namespace {

int CountThreads() {
  const com::UniqueHandle snapshot(CreateToolhelp32Snapshot(TH32CS_SNAPTHREAD, 0));
  THREADENTRY32 entry{};
  entry.dwSize = sizeof entry;
  int count = 0;
  for (BOOL more = Thread32First(snapshot.get(), &entry); more;
       more = Thread32Next(snapshot.get(), &entry)) {
    count += entry.th32OwnerProcessID == GetCurrentProcessId();
  }
  return count;
}

BOOL CALLBACK CountWindow(HWND, LPARAM count) noexcept { return ++*reinterpret_cast<int*>(count); }

int CountWindows() {
  int count = 0;
  EnumThreadWindows(GetCurrentThreadId(), CountWindow, reinterpret_cast<LPARAM>(&count));
  return count;
}

// What the process holds when this is made. COM may take a while to retire threads of its own.
struct Holdings {
  void ExpectNothingMore() const {
    EXPECT_EQ(com::Module::GetLockCount(), objects);
    EXPECT_EQ(CDTMBaseImpl::GetLiveInstanceCount(), cores);
    EXPECT_EQ(CountWindows(), windows);
    EXPECT_TRUE(PumpUntil([&] { return CountThreads() <= threads; }));
  }

  const long objects = com::Module::GetLockCount();
  const unsigned cores = CDTMBaseImpl::GetLiveInstanceCount();
  const int windows = CountWindows();
  const int threads = CountThreads();
};

// The error entries of the log that do not hold the part.
std::vector<std::string> ErrorsWithout(const LogCapture& log, std::string_view part) {
  const std::string text = log.Text();
  const std::string head = "] Level: " + std::to_string(static_cast<int>(LogLevel::Error)) + ",";
  std::vector<std::string> others;
  for (auto at = text.find(head); at != text.npos; at = text.find(head, at + 1)) {
    const std::string entry = text.substr(at, text.find("] [TID=", at) - at);
    if (entry.find(part) == entry.npos) {
      others.push_back(entry);
    }
  }
  return others;
}

class WholeLife : public DtmTest, public testing::WithParamInterface<FdtEdition> {
 protected:
  // Each life is then that of the only DTM in the process. The child below its channel stays.
  WholeLife() {
    Configure();
    driver_.Release();
    frame_->AddChild(L"Child", L"Living/Port", com::Make<testbed::ChildDtm>(L"TT-7"));
  }

  // Lists and runs functions, reads its linked child, opens a view, changes the tag through the
  // parameters and then in the view, goes online and back, and releases with the view open. Calls
  // out of turn are refused on the way.
  testbed::DataSet Live(const testbed::DataSet& stored, const _bstr_t& oldTag,
                        const _bstr_t& newTag) {
    const auto dtm = com::Make<TestDtm>();
    testbed::DtmDriver driver(frame_, dtm, L"Living");
    stored.empty() ? driver.InitNew(GetParam()) : driver.Load(stored, GetParam());
    EXPECT_FALSE(AskFlag(dtm, &IDtm::SetCommunication, nullptr));
    driver.Config();
    EXPECT_FALSE(AskFlag(dtm, &IDtm::ReleaseCommunication));
    frame_->ForgetCalls();
    EXPECT_TEXT(driver.GetItem(L"tag"), oldTag);
    EXPECT_TEXT(AskText(driver.GetChannel(L"Port"), &IChannelConfiguration::GetChannelId), L"Port");

    const _bstr_t functions = AskText(dtm, &IDtm::GetFunctions, kServicePhase);
    EXPECT_TRUE(com::Contains(functions, L"functionId=\"1\""));
    EXPECT_TRUE(com::Contains(functions, L"functionId=\"2\""));
    EXPECT_TRUE(
        AskFlag(dtm, &IDtm::InvokeFunctionRequest, L"run", FunctionCall(TestDevice::kCommand)));
    EXPECT_EQ(frame_->WaitFor("OnInvokedFunctionFinished").arguments, (Texts{L"run", L"true"}));
    EXPECT_TEXT(
        AskText(dtm, &IDtmActiveXInformation::GetActiveXProgId, FunctionCall(TestDevice::kView)),
        L"Test.View");

    Tell(dtm, &ILinkedDTMList::Refresh, L"Living/Port", testbed::kHartProtocol);
    long children = 0;
    Tell(dtm, &ILinkedDTMList::GetCount, &children);
    EXPECT_EQ(children, 1);
    EXPECT_TEXT(AskText(dtm, &ILinkedDTMList::GetTag, 0), L"TT-7");

    const auto view = com::Make<TestControl>();
    EXPECT_TRUE(AskFlag(dtm, &IDTMBaseServices::RegisterActiveXControl, L"Test.View", L"view",
                        view->GetUnknown(), VARIANT_TRUE));
    const _bstr_t parameters = AskText(dtm, &IDtmParameter::GetParameters, L"FDT");
    EXPECT_TRUE(AskFlag(dtm, &IDtmParameter::SetParameters, L"FDT",
                        com::ReplaceFirst(parameters, oldTag, L"Parameterised")));
    EXPECT_TEXT(driver.GetItem(L"tag"), L"Parameterised");
    driver.SetItem(L"tag", newTag);

    driver.SetCommunication();
    dtm->Device().SetState(DtmState::GoingOnline);
    dtm->Device().SetState(DtmState::Online);
    EXPECT_FALSE(AskFlag(dtm, &IDtm::ReleaseCommunication));
    EXPECT_FALSE(AskFlag(dtm, &IDtm::PrepareToRelease));
    dtm->Device().SetState(DtmState::CommunicationSet);
    // From the notification thread, in another apartment.
    for (std::size_t update = 1;
         view->WaitFor("OnUpdateUI", update).arguments != Texts{L"<DTMInfo state='Online' />"};
         ++update) {
    }
    EXPECT_EQ(frame_->Count("OnOnlineStateChanged"), GetParam() == FdtEdition::Fdt12 ? 2u : 0u);
    EXPECT_EQ(frame_->Count("OnStateChanged"), GetParam() == FdtEdition::Fdt12 ? 0u : 3u);
    driver.ReleaseCommunication();

    testbed::DataSet saved;
    frame_->On("SaveRequest", [&](auto&) { saved = driver.Save(); });
    frame_->On("CloseActiveXControlRequest", [&](auto&) {
      AskFlag(dtm, &IDTMBaseServices::UnregisterActiveXControl, L"view", VARIANT_TRUE);
    });
    driver.Release();
    frame_->On("SaveRequest", nullptr);
    EXPECT_EQ(frame_->Count("OnApplicationClosed"), 1u);
    EXPECT_EQ(frame_->Count("UnlockDataSet"), frame_->Count("LockDataSet"));
    return saved;
  }
};

TEST_P(WholeLife, NewAndLoadedLeaveNoObjectWindowOrThread) {
  const long objects = com::Module::GetLockCount();
  const testbed::DataSet first = Live({}, L"Default", L"First");
  EXPECT_EQ(com::Module::GetLockCount(), objects);
  // By now COM has started the threads that it keeps.
  const Holdings before;
  Live(Live(first, L"First", L"Second"), L"Second", L"Third");
  before.ExpectNothingMore();
  EXPECT_TRUE(log_.Contains(LogLevel::Error, "IDtm::PrepareToRelease [State:Online]"));
  EXPECT_EQ(ErrorsWithout(log_, "[State:"), std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(Fdt, WholeLife, testing::Values(FdtEdition::Fdt12, FdtEdition::Fdt121));

class Release : public DtmTest {};

TEST_F(Release, ComesAfterTheCallAndTheDtmLivesUntilThen) {
  const long objects = com::Module::GetLockCount();
  {
    const auto dtm = com::Make<TestDtm>();
    Tell(dtm, &IPersistStreamInit::InitNew);
    AskFlag(dtm, &IDtm::Environment, L"Dtm2", frame_);
    EXPECT_TRUE(AskFlag(dtm, &IDtm::PrepareToRelease));
    EXPECT_EQ(dtm->Device().GetState(), DtmState::Zombie);
  }
  EXPECT_EQ(FrameCalls(), "GetXMLSchemaPath");
  EXPECT_EQ(com::Module::GetLockCount(), objects + 1);
  EXPECT_EQ(frame_->WaitFor("OnPreparedToRelease").arguments, Texts{L"Dtm2"});
  EXPECT_EQ(com::Module::GetLockCount(), objects);
}

TEST_F(Release, OffersAModifiedDataSetUnlessTheDtmIsDeleted) {
  Configure();
  driver_.Release();
  EXPECT_GT(frame_->Count("SaveRequest"), 0u);

  testbed::DtmDriver deleted(frame_, com::Make<TestDtm>());
  deleted.InitNew();
  deleted.Config();
  frame_->ForgetCalls();
  EXPECT_TRUE(AskFlag(deleted.Get(), &IDtm::PrepareToDelete));
  deleted.Release();
  EXPECT_EQ(FrameCalls(), "OnPreparedToRelease");
}

TEST_F(Release, FromInsideACallDestroysNothingUntilThatCallReturns) {
  for (const bool throughChannel : {false, true}) {
    testbed::DtmDriver driver(frame_, com::Make<TestDtm>());
    driver.InitNew();
    driver.Config();
    const com::Ptr<IFdtChannel> channel = driver.GetChannel(1L);
    TestDtm* const dtm = static_cast<TestDtm*>(driver.Get().Get());
    _bstr_t parameters = AskText(driver.Get(), &IDtmParameter::GetParameters, L"FDT");
    const LogCapture log;
    frame_->On("LockDataSet", [&](auto&) {
      frame_->On("LockDataSet", nullptr);
      driver.Release();
      EXPECT_FALSE(log.Contains("::~CDTMBase"));
    });
    VARIANT_BOOL result;
    if (throughChannel) {
      AskFlag(channel, &IFdtChannel::SetChannelParameters, L"FDT", L"Bus",
              AskText(channel, &IChannelConfiguration::GetParameterXML));
    } else {
      EXPECT_EQ(dtm->SetParameters(nullptr, parameters.GetBSTR(), &result), S_OK);
    }
    EXPECT_FALSE(driver.Get());
    EXPECT_TRUE(log.Contains("CDTMBaseImpl::~CDTMBaseImpl"));
    EXPECT_TRUE(log.Contains("CDTMBase::~CDTMBase"));
  }
}

TEST_F(Release, AfterwardsEveryKindOfMethodGivesItsFailureAnswer) {
  Configure();
  const com::Ptr<IFdtChannel> channel = driver_.GetChannel(1L);
  const _bstr_t parameters = AskText(dtm_, &IDtmParameter::GetParameters, L"FDT");
  driver_.Release();
  frame_->ForgetCalls();
  TestDevice::onHook = [](std::string_view hook) {
    ADD_FAILURE() << hook;
    return true;
  };

  EXPECT_FALSE(AskFlag(dtm_, &IDtm::PrepareToRelease));
  EXPECT_FALSE(AskFlag(dtm_, &IDTMBaseServices::LockDataSet));
  EXPECT_FALSE(AskFlag(dtm_, &IDtmParameter::SetParameters, L"FDT", parameters));
  EXPECT_TEXT(AskText(dtm_, &IDtmInformation::GetInformation), L"");
  EXPECT_EQ(dtm_->CloseRequest(nullptr), S_OK);
  EXPECT_EQ(dtm_->OnChildParameterChanged(nullptr), S_OK);
  EXPECT_THROW(testbed::DtmDriver(frame_, dtm_).GetChannel(1L), std::runtime_error);

  EXPECT_EQ(dtm_->InitNew(), E_FAIL);
  EXPECT_EQ(dtm_->IsDirty(), S_FALSE);
  long count = 7;
  EXPECT_EQ(dtm_->GetCount(&count), E_FAIL);
  EXPECT_EQ(count, 0);
  EXPECT_COM_ERROR(AskText(dtm_, &IDTMBaseServices::GetVersionInfo), E_FAIL);
  EXPECT_COM_ERROR(AskText(dtm_, &IDTMBaseServices::TranslateText, L"key"), E_FAIL);

  _variant_t value;
  EXPECT_EQ(dtm_->GetItem(nullptr, &value), ToHResult(ErrorCode::NotInitialized));
  EXPECT_EQ(dtm_->Clear(), ToHResult(ErrorCode::NotInitialized));

  dtm_->Device().SignalError(L"too late");
  EXPECT_TEXT(AskText(channel, &IFdtChannel::GetChannelPath), L"");
  EXPECT_EQ(FrameCalls(), "");
}

LRESULT CALLBACK RefuseWindows(int code, WPARAM, LPARAM) noexcept { return code == HCBT_CREATEWND; }

class Initialization : public DtmTest {
 protected:
  Initialization() { Configure(); }

  void ExpectFailureLeavesNothing() {
    const Holdings before;
    const LogCapture log;
    EXPECT_COM_ERROR(com::Make<TestDtm>(), E_FAIL);
    before.ExpectNothingMore();
    EXPECT_TRUE(log.Contains(LogLevel::LibraryTrace, "CDTMBase::Initialize"));
    EXPECT_FALSE(log.Contains("Imbalance"));
  }
};

TEST_F(Initialization, ThatFailsAtAnyStepLeavesNothingBehind) {
  {
    const com::Unique<HHOOK, UnhookWindowsHookEx> hook(
        SetWindowsHookExW(WH_CBT, RefuseWindows, nullptr, GetCurrentThreadId()));
    ExpectFailureLeavesNothing();
  }
  TestDevice::onHook = [](std::string_view) -> bool { throw 7; };
  ExpectFailureLeavesNothing();
  TestDevice::onHook = nullptr;

  RefuseThreadsForTesting(true);
  ExpectFailureLeavesNothing();
  RefuseThreadsForTesting(false);
}

TEST_F(Initialization, SurvivesALanguageThatCannotBeLoaded) {
  TestDevice::onHook = [](std::string_view hook) { return hook == "SetLanguage" ? throw 7 : true; };
  testbed::DtmDriver driver(frame_, com::Make<TestDtm>());
  EXPECT_NO_THROW(driver.InitNew());
}

}  // namespace
