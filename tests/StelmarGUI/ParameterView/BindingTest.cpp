#include "StelmarGUI/Controller/EditModelBase.h"
#include "StelmarGUI/FdtActiveXImpl.h"
#include "platform/com/Scoped.h"
#include "tests/StelmarGUI/ParameterView/FakeOptionalDtm.h"
#include "tests/StelmarGUI/ParameterView/ViewFixture.h"

namespace {

bool CanEdit(const TestView& view) {
  return !ui::HasStyle(view.Find(L"502"), ES_READONLY) &&
         IsWindowEnabled(view.FindKind(WC_IPADDRESSW));
}

ULONG CountReferences(IUnknown* object) {
  object->AddRef();
  return object->Release();
}

bool relayed = false;

LRESULT CALLBACK WatchForRelay(int code, WPARAM wParam, LPARAM lParam) {
  relayed |= reinterpret_cast<CWPSTRUCT*>(lParam)->message == TTM_RELAYEVENT;
  return CallNextHookEx(nullptr, code, wParam, lParam);
}

TEST(Binding, RegistersLoadsAndLetsGoOfTheDtm) {
  TestView view;
  view.Activate();
  EXPECT_TRUE(view.PrepareToRelease()) << "before Init, which must still work afterwards";
  EXPECT_FALSE(view.Init(nullptr));
  EXPECT_FALSE(view.Init(view.dtm->GetUnknown(), L"<FDT/>"));
  EXPECT_EQ(TakeCalls(*view.dtm), Lines());

  EXPECT_TRUE(view.Init());
  EXPECT_FALSE(view.Init()) << "a second lock would never be released";
  EXPECT_EQ(TakeCalls(*view.dtm),
            Lines({"Register StelmarDTMGUI.ParameterView 7 lock", "GetDTMInfo",
                   "GetItem LayoutDescription", "GetItem CompleteDataSet"}));
  EXPECT_EQ(com::Query<IDtmActiveXControl>(view.dtm->registered), view.control);
  for (const wchar_t* text : {L"Varnel Hart Communication", L"KORVANE S.A.", L"Cancel", L"OK",
                              L"Apply", L"Controller IP Address", L"PLC 1", L"127"}) {
    EXPECT_TRUE(view.Find(text)) << text;
  }
  EXPECT_FALSE(view.FindKind(WC_TREEVIEWW));
  EXPECT_EQ(view.GetStatusText(0), L"Disconnected");
  EXPECT_EQ(view.GetStatusText(2), L"Device");
  EXPECT_TRUE(CanEdit(view));

  EXPECT_TRUE(view.PrepareToRelease());
  EXPECT_TRUE(view.PrepareToRelease());
  EXPECT_EQ(TakeCalls(*view.dtm), Lines({"Unregister 7 unlock"}));
  EXPECT_EQ(CountReferences(view.dtm->GetUnknown()), 1u);
}

TEST(Binding, RefusedLockMakesTheViewReadOnlyAndIsNotReleased) {
  TestView view(testbed::kControllerLayout, L"<ControlData tag='PortNumber' value='502'/>");
  view.dtm->Refuse("Register");
  view.Open();
  EXPECT_TRUE(ui::HasStyle(view.Find(L"502"), ES_READONLY));
  EXPECT_FALSE(IsWindowEnabled(view.FindKind(WC_IPADDRESSW))) << "although it got no data";
  view.Close();
  EXPECT_EQ(TakeCalls(*view.dtm), Lines({"Unregister 7 no unlock"}));
}

TEST(Binding, StaysBoundWhileTheEditModelRefusesToClose) {
  struct Model : CEditModelBase {
    void InitializeUI() override {}
    void Terminate() override { terminated = true; }
    bool CanClose() const override { return agrees; }
    bool agrees = false;
    bool terminated = false;
  } model;
  struct Control : CFdtActiveXImpl {
    IUnknown* GetDtmActiveXControl() override { return view.control; }
    TestView view;
  } control;
  testbed::FakeDtm& dtm = *control.view.dtm;
  control.SetEditModel(&model);
  ASSERT_TRUE(control.Init(L"7", kFunctionCall, dtm.GetUnknown()));
  dtm.ForgetCalls();

  EXPECT_FALSE(control.PrepareToRelease());
  EXPECT_FALSE(model.terminated);
  EXPECT_EQ(TakeCalls(dtm), Lines());
  model.agrees = true;
  EXPECT_TRUE(control.PrepareToRelease());
  EXPECT_TRUE(model.terminated);
  EXPECT_EQ(TakeCalls(dtm), Lines({"Unregister 7 unlock"}));
}

TEST(Binding, ShowsAnImageFromTheResourcesOfTheLibrary) {
  TestView view(
      L"<ApplicationArea><GenericView viewId='1'><FdtImageControl "
      L"resourceId='113'/></GenericView></ApplicationArea>");
  view.Open();
  const std::vector<HWND> statics = testbed::FindControls(view.host->Handle(), WC_STATICW);
  EXPECT_TRUE(std::ranges::any_of(statics, [](HWND window) {
    return SendMessageW(window, STM_GETIMAGE, IMAGE_BITMAP, 0) &&
           ui::GetClientSize(window).cx == 16;
  }));
}

TEST(Binding, FailedInitLeavesNoRegistrationAndCanBeRepeated) {
  TestView view(L"<ApplicationArea><GenericView autoSizeLables='yes'/></ApplicationArea>");
  view.Activate();
  EXPECT_FALSE(view.Init());
  EXPECT_EQ(TakeCalls(*view.dtm).back(), "Unregister 7 unlock");
  EXPECT_EQ(CountReferences(view.dtm->GetUnknown()), 1u);

  view.dtm->layout = testbed::kControllerLayout;
  EXPECT_TRUE(view.Init());
  EXPECT_TRUE(CanEdit(view));
}

TEST(Binding, DtmThatAnswersNothingStillGetsItsButtons) {
  for (const bool hasServices : {true, false}) {
    TestView view;
    view.dtm->Refuse("GetDTMInfo", E_FAIL);
    view.dtm->Refuse("GetItem", E_FAIL);
    if (!hasServices) {
      view.dtm->Withhold(__uuidof(IDTMBaseServices));
    }
    view.Activate();
    EXPECT_EQ(view.Init(), hasServices);
    EXPECT_TRUE(view.Find(L"Cancel"));
    EXPECT_FALSE(view.Find(L"Port"));
    EXPECT_EQ(view.GetStatusText(0), L"");
  }
}

TEST(Binding, PrefersTheOptionalInterfaces) {
  TestView view;
  const auto dtm = com::Make<FakeOptionalDtm>(view.dtm);
  dtm->information = L"<DTMInfo state='Online'/>";
  dtm->connectedText = L"Conectado";
  view.Activate();
  EXPECT_TRUE(view.Init(dtm->GetUnknown()));
  EXPECT_EQ(view.GetStatusText(0), L"Conectado");
  view.Close();
  EXPECT_EQ(TakeCalls(*dtm), Lines({"Register StelmarDTMGUI.ParameterView 7 lock", "GetDTMInfo",
                                    "Unregister 7 unlock"}));
  EXPECT_EQ(TakeCalls(*view.dtm), Lines({"GetItem LayoutDescription", "GetItem CompleteDataSet"}));
}

TEST(Binding, FillsAWindowThatComesAfterInit) {
  TestView view;
  EXPECT_TRUE(view.Init());
  for (int activation = 0; activation < 2; ++activation) {
    view.Activate();
    EXPECT_TRUE(view.Find(L"502"));
    EXPECT_TRUE(view.Find(L"OK"));
    EXPECT_FALSE(view.FindKind(WC_TREEVIEWW));
    EXPECT_EQ(SendMessageW(view.FindKind(TOOLBARCLASSNAMEW), TB_BUTTONCOUNT, 0, 0), 1);
    view.host.reset();
  }
}

TEST(Binding, FollowsTheUpdatesOfTheDtm) {
  TestView view;
  view.dtm->information = L"<DTMInfo userLevel='observer'/>";
  view.Open();
  EXPECT_FALSE(CanEdit(view));
  EXPECT_EQ(view.Update(1, L"<DTMInfo state='Online'/>"), S_OK);
  EXPECT_EQ(view.GetStatusText(0), L"Connected");
  EXPECT_FALSE(CanEdit(view));
  EXPECT_EQ(view.Update(1, L"<DTMInfo userLevel='Observer'/>"), S_OK);
  EXPECT_TRUE(CanEdit(view));

  EXPECT_EQ(view.Update(1, L"<broken"), S_OK);
  EXPECT_EQ(view.Update(1, L"<DTMInfo modifiedInDevice='maybe'/>"), E_FAIL);
  EXPECT_EQ(view.Update(1, view.dtm->GetUnknown()), E_FAIL);

  view.dtm->dataSet = L"<ViewData><ControlData tag='PortNumber' value='503'/></ViewData>";
  EXPECT_EQ(view.Update(12, L""), S_OK);
  EXPECT_FALSE(view.Find(L"503"));
  EXPECT_EQ(view.Update(13, L""), S_OK);
  EXPECT_TRUE(view.Find(L"503"));
}

TEST(Binding, ControlThatWasNeverBoundLeavesTheTooltipsOfAnotherAlone) {
  TestView view;
  view.Open();
  TestView().Activate();

  relayed = false;
  const com::Unique<HHOOK, UnhookWindowsHookEx> hook(
      SetWindowsHookExW(WH_CALLWNDPROC, WatchForRelay, nullptr, GetCurrentThreadId()));
  PostMessageW(view.Find(L"Port"), WM_MBUTTONUP, 0, 0);
  MSG message;
  PeekMessageW(&message, nullptr, WM_MBUTTONUP, WM_MBUTTONUP, PM_REMOVE);
  EXPECT_TRUE(relayed);
}

TEST(Binding, StacksTheAreasAtAnySize) {
  TestView view;
  view.Open();
  const HWND status = view.FindKind(STATUSCLASSNAMEW);
  const HWND splitter = GetParent(GetParent(view.Find(L"Port")));
  const HWND areas[] = {GetParent(view.Find(L"Varnel Hart Communication")),
                        view.FindKind(TOOLBARCLASSNAMEW), splitter, GetParent(view.Find(L"OK")),
                        status};
  for (const SIZE size : {SIZE{900, 700}, SIZE{400, 120}, SIZE{300, 10}, SIZE{500, 400}}) {
    view.host->Resize(size);
    testbed::PumpPending();
    const SIZE client = ui::GetClientSize(view.host->GetControlWindow());
    EXPECT_EQ(client.cy, size.cy);
    LONG top = 0;
    for (const HWND area : areas) {
      const RECT bounds = ui::GetBounds(area);
      // The status bar keeps its own height when there is less.
      EXPECT_EQ(std::max(bounds.top, 0L), top) << size.cy;
      EXPECT_EQ(ui::Width(bounds), size.cx);
      top = bounds.bottom;
    }
    EXPECT_EQ(top, size.cy);
    EXPECT_EQ(ui::Height(ui::GetBounds(splitter)) > 0, size.cy > 120);
  }
}

}  // namespace
