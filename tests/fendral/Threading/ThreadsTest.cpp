#include "fendral/Threading/GIT.h"
#include "fendral/Threading/Threads.h"
#include "platform/com/Object.h"
#include "tests/fendral/Expectations.h"

namespace {

constexpr DWORD kPatience = 30'000;

struct ThreadReporter : com::Object<IPersist> {
  STDMETHODIMP GetClassID(CLSID* thread) override {
    *thread = {GetCurrentThreadId(), 0, 0, {}};
    return S_OK;
  }
};

TEST(GlobalInterfaceTable, AnotherThreadCallsAParkedInterfaceThroughAProxy) {
  const auto object = com::Make<ThreadReporter>();
  ParkedInterface<IPersist> parked(object);
  CLSID calledOn = {};
  const Thread caller = StartThread([&] {
    const com::Apartment apartment;
    const com::Ptr<IPersist> proxy = parked.Get();
    EXPECT_NE(proxy.Get(), object.Get());
    EXPECT_EQ(proxy->GetClassID(&calledOn), S_OK);
  });
  ASSERT_EQ(WaitWithMessageLoop(caller.handle.get(), kPatience), WAIT_OBJECT_0);
  EXPECT_EQ(calledOn.Data1, GetCurrentThreadId());

  const DWORD cookie = parked.GetCookie();
  parked.Reset();
  EXPECT_FALSE(parked.Get());
  EXPECT_FALSE(GetGIT()->GetInterface(cookie, IID_IPersist));
  EXPECT_ERROR(GetGIT()->RegisterInterface(nullptr, IID_IPersist),
               ErrorCode::RegisterInterfaceFailed);
}

class Pumping : public testing::Test {
 protected:
  static LRESULT CALLBACK Record(HWND window, UINT message, WPARAM first, LPARAM second) {
    if (message == WM_APP || message == WM_KEYDOWN || message == WM_LBUTTONDOWN) {
      dispatched_.push_back(message);
    } else if (message == kEndless) {
      PostMessageW(window, kEndless, 0, 0);
    }
    return DefWindowProcW(window, message, first, second);
  }

  void SetUp() override {
    dispatched_.clear();
    SetWindowLongPtrW(window_.get(), GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(Record));
  }

  static constexpr UINT kEndless = WM_APP + 1;
  static inline std::vector<UINT> dispatched_;
  const com::Unique<HWND, DestroyWindow> window_{
      CreateWindowW(L"STATIC", L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, nullptr, nullptr)};
};

TEST_F(Pumping, DropsInputAndLeavesAQuitMessageForTheHost) {
  const com::UniqueHandle never = CreateManualResetEvent();
  for (const bool waiting : {false, true}) {
    dispatched_.clear();
    for (const UINT message : {WM_KEYDOWN, WM_APP, WM_LBUTTONDOWN}) {
      PostMessageW(window_.get(), message, 0, 0);
    }
    PostQuitMessage(7);
    if (waiting) {
      EXPECT_EQ(WaitWithMessageLoop(never.get(), 1000), DWORD{WAIT_TIMEOUT});
    } else {
      PumpMessages();
    }
    EXPECT_EQ(dispatched_, std::vector<UINT>{WM_APP});
    MSG message = {};
    EXPECT_TRUE(PeekMessageW(&message, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE));
    EXPECT_EQ(message.wParam, 7u);
  }
}

TEST_F(Pumping, WaitEndsWhileMessagesKeepArriving) {
  const com::UniqueHandle first = CreateManualResetEvent();
  const com::UniqueHandle second = CreateManualResetEvent();
  const HANDLE both[] = {first.get(), second.get()};
  PostMessageW(window_.get(), kEndless, 0, 0);

  SetEvent(second.get());
  EXPECT_EQ(WaitWithMessageLoop(both, false, INFINITE), WAIT_OBJECT_0 + 1);
  EXPECT_EQ(WaitWithMessageLoop(both, true, 50), DWORD{WAIT_TIMEOUT});
  SetEvent(first.get());
  EXPECT_EQ(WaitWithMessageLoop(both, true, INFINITE), WAIT_OBJECT_0);
}

}  // namespace
