#include "tests/fendral/Core/CoreFixture.h"
#include "tests/fendral/RefusingValidation.h"

namespace {

using CoreNotificationTest = CoreFixture;

TEST_F(CoreNotificationTest, EachEventReachesItsMethodInAnyStateAndLogsAFailure) {
  core_->SetFdtVersion(FdtVersionNumber::Fdt121);
  core_->SetState(DtmState::Up, true);
  CDTMBaseImpl& core = *core_;
  const std::pair<std::string, std::function<void()>> events[] = {
      {"OnParameterChanged(Sys,)", [&] { core.SignalParameterChanged(); }},
      {"SaveRequest(Sys)", [&] { core.SignalSaveRequest(); }},
      {"OnFunctionChanged(Sys)", [&] { core.SignalFunctionChanged(); }},
      {"OnInvokedFunctionFinished(id,true)", [&] { core.SignalFunctionFinished(L"id", true); }},
      {"OnApplicationClosed(id)", [&] { core.SingalApplicationClosed(L"id"); }},
      {"OnPreparedToRelease(Sys)", [&] { core.SignalPreparedToRelease(); }},
      {"OnErrorMessage(Sys,text)", [&] { core.SignalError(L"text"); }},
      {"OnOnlineStateChanged(Sys,true)", [&] { core.SignalOnlineStateChanged(true); }},
      {"OnPreparedToReleaseCommunication(Sys)",
       [&] { core.SignalPreparedToReleaseCommunication(); }},
      {"OnProgress(Sys,title,40,true)", [&] { core.SignalProgress(L"title", 40, true); }},
      {"OnUploadFinished(id,true)", [&] { core.SignalUploadFinished(L"id", true); }},
      {"OnDownloadFinished(id,false)", [&] { core.SignalDownloadFinished(L"id", false); }},
      {"OnStartTransaction(Sys)", [&] { core.SignalAuditTrailTransaction(true); }},
      {"OnEndTransaction(Sys)", [&] { core.SignalAuditTrailTransaction(false); }},
  };
  for (const auto& [call, signal] : events) {
    const std::string method = call.substr(0, call.find('('));
    frame_->Refuse(method, E_FAIL);
    signal();
    EXPECT_EQ(TakeFrameCalls(), Calls{call});
    EXPECT_TRUE(log_.Contains(LogLevel::Error, '\n' + method + " failed!\n-2147467259")) << call;
  }
}

TEST_F(CoreNotificationTest, AnswersWhetherTheFrameAgreed) {
  EXPECT_TRUE(core_->SignalSaveRequest());
  EXPECT_TRUE(core_->SignalAuditTrailTransaction(true));
  frame_->Refuse("SaveRequest");
  frame_->Refuse("OnStartTransaction");
  EXPECT_FALSE(core_->SignalSaveRequest());
  EXPECT_FALSE(core_->SignalAuditTrailTransaction(true));
  EXPECT_TRUE(log_.Contains(LogLevel::Error, "SaveRequest was not accepted!"));
  EXPECT_TRUE(log_.Contains(LogLevel::Error, "OnStartTransaction failed!\n0"));
}

TEST_F(CoreNotificationTest, RoutesAScanResultByItsKindAndByWhatTheFrameUnderstands) {
  const std::string topology = "<TopologyScan xmlns='x-schema:DTMTopologyScanSchema.xml'/>";
  core_->SignalScanResponse(L"1", com::Widen(topology));
  core_->SignalScanResponse(L"2", L"<Other/>");
  EXPECT_EQ(TakeFrameCalls(), (Calls{"OnScanResponse(1," + topology + ")",
                                     "IDtmScanEvents::OnScanResponse(2,<Other/>)"}));

  frame_->Withhold(__uuidof(IDtmScanEvents));
  core_->SignalScanResponse(L"3", L"");
  core_->SetFdtVersion(FdtVersionNumber::Fdt121);
  core_->SignalScanResponse(L"4", L"");
  const std::string tabs(8, '\t');
  EXPECT_EQ(TakeFrameCalls(), Calls{"OnScanResponse(3,<?xml version='1.0'?>" + tabs +
                                    "<TopologyScan xmlns='x-schema:DTMTopologyScanSchema.xml' "
                                    "xmlns:dtmInfo='x-schema:DTMInformationSchema.xml' "
                                    "xmlns:fdt='x-schema:FDTDataTypesSchema.xml' >" +
                                    tabs + "</TopologyScan>)"});
  EXPECT_FALSE(log_.Contains("Level: 1"));
}

TEST_F(CoreNotificationTest, OnlyASuccessfulTransferChangesTheStatus) {
  for (const auto finish :
       {&CDTMBaseImpl::SignalUploadFinished, &CDTMBaseImpl::SignalDownloadFinished}) {
    core_->SetIsModifiedInDevice(true);
    core_->SetDataSetState(DataSetState::Default);
    for (const bool success : {false, true}) {
      (*core_.*finish)(L"id", success);
      EXPECT_EQ(core_->IsModifiedInDevice(), !success);
      EXPECT_EQ(core_->GetDataSetState() == DataSetState::AllDataLoaded, success);
    }
  }
}

TEST_F(CoreNotificationTest, SendsNoDocumentThatFailsItsCheck) {
  const RefusingValidation schemas([](const _bstr_t& text) { return text == L"<Bad/>"; });
  GetXmlLoader()->SetSchemaCache(xml::CreateSchemaCache());
  core_->SignalAuditTrailEvent(L"<Bad/>");
  core_->SignalAuditTrailEvent(L"<Good/>");
  core_->SignalPrint(9, true);
  EXPECT_EQ(TakeFrameCalls(), Calls{"OnAuditTrailEvent(Sys,<Good/>)"});
  EXPECT_TRUE(log_.Contains(LogLevel::Error, "Function not found"));

  core_->SignalPrint(9, false);
  const std::wstring call = frame_->WaitFor("OnPrint").arguments.at(1);
  EXPECT_EQ(CFunctionManagerImpl::GetFunctionId(call.c_str()), 9);
}

TEST_F(CoreNotificationTest, AnExplorerEventReachesTheViewOnlyThroughAFrameThatTakesIt) {
  const auto view = OpenControl(L"CorvathUI.ExplorerView");
  core_->SignalExplorerEvent1(L"a", L"1");
  core_->SignalExplorerEvent2(L"b", L"2");
  core_->SignalExplorerEvent3(L"c", L"3");
  frame_->Withhold(__uuidof(IExplorerEvents));
  core_->SignalExplorerEvent1(L"d", L"4");
  core_->GetUIManager().NotifyAll(UpdateType::Status, L"end");

  EXPECT_EQ(TakeFrameCalls(),
            (Calls{"OnExplorerEvent1(a,1)", "OnExplorerEvent2(b,2)", "OnExplorerEvent3(c,3)"}));
  EXPECT_EQ(view->AwaitUpdates(4),
            (Calls{"OnUpdateUI(3,1)", "OnUpdateUI(3,2)", "OnUpdateUI(3,3)", "OnUpdateUI(1,end)"}));
}

}  // namespace
