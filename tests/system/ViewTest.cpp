#include "testbed/OpenView.h"
#include "testbed/UserInput.h"
#include "tests/system/SystemTest.h"

namespace {

using namespace testbed;

constexpr wchar_t kDefaultAddress[] = L"192.168.0.1, port 1234";

// The real view as its user meets it.
class UsedView : public OpenView {
 public:
  UsedView(com::Ptr<Frame> frame, const DtmDriver& dtm) : OpenView(std::move(frame), dtm.Get()) {
    PumpPending();
  }

  HWND Find(const wchar_t* text) { return FindByText(GetHost().Handle(), text); }

  // The text stays in its field, which keeps the focus.
  void Replace(const wchar_t* shown, const wchar_t* text) {
    ASSERT_TRUE(Find(shown)) << shown;
    BringToFront();
    ReplaceText(Find(shown), text);
  }

  bool CloseWith(const wchar_t* button) {
    BringToFront();
    Click(Find(button));
    return PumpUntil([&] { return !IsOpen(); });
  }

  bool ComesToShow(const wchar_t* status) {
    return PumpUntil([&] { return GetStatusText(GetHost().Handle(), 0) == status; });
  }

 private:
  // All views open in the same place.
  void BringToFront() {
    BringWindowToTop(GetHost().Handle());
    SetForegroundWindow(GetHost().Handle());
    PumpPending();
  }
};

// Every test must leave both libraries unloadable.
template <class Base>
class WithViews : public Base {
 protected:
  void TearDown() override {
    this->dtm_.reset();
    // The thread that asked the frame to close a view ends a moment after the view.
    EXPECT_TRUE(PumpUntil([] { return CallEntryPoint(kDtmLibrary, "DllCanUnloadNow") == S_OK; }));
    EXPECT_EQ(CallEntryPoint(kViewLibrary, "DllCanUnloadNow"), S_OK);
    Base::TearDown();
  }

  // The invoke ids of all calls of a method of the frame.
  std::vector<std::wstring> IdsOf(const char* method) const {
    std::vector<std::wstring> ids;
    for (const Call& call : this->frame_->GetCalls(method)) {
      ids.push_back(call.arguments[0]);
    }
    return ids;
  }
};

using View = WithViews<SystemTest>;
using OnlineView = WithViews<OnlineSystemTest>;

std::vector<std::wstring> Ids(const auto&... views) { return {com::CStr(views.GetInvokeId())...}; }

TEST_F(View, TheDtmAnnouncesTheClassOfTheView) {
  EXPECT_TEXT(AskText(dtm_->Get(), &IDtmActiveXInformation::GetActiveXGuid,
                      MakeParameterViewCall(dtm_->Get())),
              L"0D27E99F-BAF8-4767-B13E-C706482978F9");
}

TEST_F(View, OkStoresWhatWasTypedAndHasTheFrameCloseTheView) {
  UsedView view(frame_, *dtm_);
  view.Replace(L"192", L"10.20.30.40");
  view.Replace(L"1234", L"502");
  EXPECT_EQ(dtm_->DescribeSavedAddress(), kDefaultAddress);

  ASSERT_TRUE(view.CloseWith(L"OK"));
  EXPECT_EQ(IdsOf("CloseActiveXControlRequest"), Ids(view));
  EXPECT_EQ(IdsOf("OnApplicationClosed"), Ids(view));
  EXPECT_EQ(GetInfo(L"dataSetState"), L"validModified");
  EXPECT_EQ(dtm_->DescribeSavedAddress(), L"10.20.30.40, port 502");
}

TEST_F(View, CancelAndClosingTheWindowStoreNothing) {
  const DataSet before = dtm_->Save();
  for (const bool cancel : {true, false}) {
    UsedView view(frame_, *dtm_);
    view.Replace(L"192", L"10.20.30.40");
    view.Replace(L"1234", L"502\r");
    EXPECT_EQ(dtm_->DescribeAddress(), L"10.20.30.40, port 502");
    if (cancel) {
      ASSERT_TRUE(view.CloseWith(L"Cancel"));
    } else {
      view.GetHost().Send(WM_CLOSE);
      ASSERT_FALSE(view.IsOpen());
    }
    EXPECT_EQ(dtm_->Save(), before);
  }
  // Nor does the next view bring the dropped edits back.
  ASSERT_TRUE(UsedView(frame_, *dtm_).CloseWith(L"OK"));
  EXPECT_EQ(dtm_->Save(), before);
}

TEST_F(View, NeitherAnObserverNorAUserWithoutTheLockCanEdit) {
  for (const bool observer : {true, false}) {
    dtm_.emplace(frame_);
    dtm_->InitNew();
    dtm_->Config(observer ? L"observer" : L"planningEngineer");
    if (!observer) {
      frame_->Refuse("LockDataSet");
    }
    UsedView view(frame_, *dtm_);
    view.Replace(L"192", L"127");
    view.Replace(L"1234", L"502\r");
    EXPECT_TRUE(view.Find(L"192") && view.Find(L"1234"));
    ASSERT_TRUE(view.CloseWith(L"OK"));
    EXPECT_EQ(dtm_->DescribeAddress(), kDefaultAddress);
  }
}

TEST_F(View, TwoViewsCloseInEitherOrder) {
  std::wstring port = L"1234";
  for (const int closedFirst : {0, 1}) {
    frame_->ForgetCalls();
    UsedView views[] = {{frame_, *dtm_}, {frame_, *dtm_}};
    UsedView& remaining = views[1 - closedFirst];
    ASSERT_TRUE(views[closedFirst].CloseWith(L"Cancel"));
    ASSERT_TRUE(remaining.IsOpen());
    EXPECT_EQ(frame_->Count("UnlockDataSet"), 0u);

    const std::wstring shown = std::exchange(port, L"50" + std::to_wstring(closedFirst));
    remaining.Replace(shown.c_str(), port.c_str());
    ASSERT_TRUE(remaining.CloseWith(L"OK"));
    EXPECT_EQ(IdsOf("OnApplicationClosed"), Ids(views[closedFirst], remaining));
    EXPECT_EQ(frame_->Count("UnlockDataSet"), 1u);
    EXPECT_EQ(dtm_->DescribeSavedAddress(), L"192.168.0.1, port " + port);
  }
}

TEST_F(View, ReleasingTheDtmClosesItsViews) {
  UsedView first(frame_, *dtm_);
  UsedView second(frame_, *dtm_);
  second.Replace(L"1234", L"502");
  dtm_->Release();
  EXPECT_EQ(IdsOf("CloseActiveXControlRequest"), Ids(first, second));
  EXPECT_FALSE(first.IsOpen() || second.IsOpen());
  EXPECT_EQ(frame_->Count("UnlockDataSet"), frame_->Count("LockDataSet"));
}

TEST_F(View, AViewThatTheFrameKeepsOpenOutlivesTheReleaseOfItsDtm) {
  frame_->Refuse("CloseActiveXControlRequest");
  UsedView view(frame_, *dtm_);
  dtm_->Release();
  view.Replace(L"1234", L"502\r");
  Click(view.Find(L"OK"));
  EXPECT_TRUE(view.IsOpen());
  EXPECT_EQ(CallEntryPoint(kViewLibrary, "DllCanUnloadNow"), S_FALSE);
}

TEST_F(OnlineView, TheStatusBarFollowsTheConnection) {
  UsedView view(frame_, *dtm_);
  EXPECT_TRUE(view.ComesToShow(L"Disconnected"));
  HartClient client = Connected();
  EXPECT_TRUE(view.ComesToShow(L"Connected"));
  EXPECT_TRUE(UsedView(frame_, *dtm_).ComesToShow(L"Connected")) << "a view that opens later";
  client.RequestDisconnect().Await();
  EXPECT_TRUE(view.ComesToShow(L"Disconnected"));
}

// Each transaction sends the view two updates, from another thread.
TEST_F(OnlineView, AViewClosesWhileUpdatesAreOnTheirWay) {
  HartClient client = Connected();
  for (const bool byButton : {true, false}) {
    UsedView view(frame_, *dtm_);
    std::vector<PendingAnswer> answers;
    for (int request = 0; request < 20; ++request) {
      answers.push_back(client.RequestTransaction(1));
    }
    answers.front().Await();
    if (byButton) {
      ASSERT_TRUE(view.CloseWith(L"OK"));
    }
    view.Close();
    EXPECT_EQ(Lookup(answers.back().Await(), L"//@byteArray"), kTemperature);
  }
}

}  // namespace
