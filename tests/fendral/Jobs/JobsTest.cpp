/*
 * Sends connect, transaction, disconnect and scan requests to the handler and checks how each is
 * refused, executed and answered. A request returns true once it is accepted. Execution and answer
 * follow on other threads, so the tests wait for a call or drain the queue before they compare.
 * Connection jobs answer the child, while scans answer the frame, which the handler records
 * itself.
 */
#include "fendral/Xml/XMLLoader.h"
#include "fendral/Xml/XMLUtilities.h"
#include "tests/fendral/Jobs/JobHandlerFixture.h"
#include "tests/fendral/RefusingValidation.h"

namespace {

using JobsTest = JobHandlerFixture;

_bstr_t Read(com::TextView document, const wchar_t* query) {
  return CXMLUtilities::GetNodeValue(LoadXml(com::ToText(document)), query);
}

TEST_F(JobsTest, RequestsAreAnsweredInOrderUntilTheDisconnect) {
  const _bstr_t reference = Connect();
  // References are found in any letter case, which the second transaction relies on.
  std::wstring upperCase = com::CStr(reference);
  CharUpperW(upperCase.data());

  EXPECT_TRUE(Transact(L"1", reference));
  EXPECT_TRUE(Transact(L"2", upperCase.c_str()));
  // While this disconnect is held, the connection is still listed, so the two requests after it
  // are accepted. Once it is done they are dropped without an answer, and later requests are
  // refused at once.
  EXPECT_TRUE(Disconnect(L"held", reference));
  EXPECT_TRUE(Disconnect(L"again", reference));
  EXPECT_TRUE(Transact(L"late", reference));
  LetGo();
  Drain();

  EXPECT_EQ(Answers(), (Calls{"OnTransactionResponse(1)", "OnTransactionResponse(2)",
                              "OnDisconnectResponse(held)"}));
  EXPECT_FALSE(Transact(L"3", reference));
  EXPECT_TRUE(log_.Contains(LogLevel::Error, "Invalid communication reference"));
}

TEST_F(JobsTest, IncompleteRequestsAreRefused) {
  const _bstr_t reference = Connect();
  EXPECT_FALSE(handler_.ConnectRequest(nullptr, L"id", {}, {}, nullptr));
  // A null child is refused without a log entry. This has to be checked before the refusals below,
  // each of which writes one.
  EXPECT_EQ(log_.Text(), "");

  EXPECT_FALSE(RequestConnect(L""));
  EXPECT_FALSE(Transact(L"", reference));
  EXPECT_FALSE(Disconnect(L"id", L""));
  EXPECT_FALSE(Scan(L""));
  EXPECT_FALSE(Scan(L"id", L"<FDT"));
  for (const char* job : {"Connect", "Transaction", "Disconnect", "Scan"}) {
    EXPECT_TRUE(log_.Contains(std::string("CJob") + job + "Base::InitializeBase")) << job;
  }
  // Nothing was recorded, so no refused request ever reached its execution.
  EXPECT_EQ(handler_.GetCalls(), Calls{});
}

TEST_F(JobsTest, AFailedExecutionIsAnsweredWithACommunicationError) {
  const _bstr_t reference = Connect();
  RequestConnect(L"refused");
  // The device threw a CBaseException with a document of its own. That is passed on as the answer,
  // and nothing is logged.
  EXPECT_EQ(child_->WaitFor("OnConnectResponse").arguments[1], L"the device's document");
  EXPECT_EQ(handler_.GetConnectionList()->Count(), 1u);
  EXPECT_EQ(log_.Text(), "");

  // This device error carries no document, so the job logs it and builds an answer with an unknown
  // error and the device's tag.
  Transact(L"broken", reference);
  const std::wstring answer = child_->WaitFor("OnTransactionResponse").arguments[1];
  EXPECT_TEXT(Read(answer, L"//@communicationError"), L"unknownError");
  EXPECT_TEXT(Read(answer, L"//@tag"), L"DeviceTag");
  EXPECT_TRUE(log_.Contains(LogLevel::Error, "wire cut"));
  EXPECT_TRUE(log_.Contains("CJobTransactionBase::Execute"));
}

TEST_F(JobsTest, OnlyAChildThatCanTakeItGetsTheParentVersion) {
  handler_.parentVersion = {1, 2, 3, 4};
  RequestConnect(L"new");
  const std::wstring version = child_->WaitFor("OnConnectResponse2").arguments[1];
  // The four parts are joined in order, so 1, 2, 3 and 4 give "1234".
  EXPECT_TEXT(Read(version, L"/FDT/ParentVersion/dtmInfo:FDTVersion/@major") +
                  Read(version, L"//@minor") + Read(version, L"//@release") +
                  Read(version, L"//@build"),
              L"1234");

  const auto oldChild = com::Make<testbed::ChildDtm>();
  // Without the second events interface, this child can only be answered through the older method,
  // which takes no version.
  oldChild->Withhold(__uuidof(IFdtCommunicationEvents2));
  handler_.ConnectRequest(oldChild, L"old", {}, {}, nullptr);
  EXPECT_EQ(oldChild->WaitFor("OnConnectResponse").arguments[0], L"old");

  // Every document now fails validation, the one with the version included, so even the newer
  // child gets the older call. The refusal must last until that answer has come.
  const RefusingValidation refusal([](const _bstr_t&) { return true; });
  RequestConnect(L"invalid version");
  EXPECT_EQ(child_->WaitFor("OnConnectResponse").arguments[0], L"invalid version");
}

TEST_F(JobsTest, TheLastOfTwoDisconnectsQueuedTogetherSeesNoOpenConnection) {
  const _bstr_t first = Connect();
  const _bstr_t second = Connect();
  // Both stay listed, because the response thread is stuck in the call before them.
  child_->On("OnTransactionResponse", [&](auto&) {
    Disconnect(L"1", first);
    Disconnect(L"2", second);
    Scan(L"after");
    WaitFor("Execute(after)");
    EXPECT_EQ(handler_.GetConnectionList()->Count(), 2u);
  });
  Transact(L"blocker", first);

  // Each disconnect answers how many connections are open, and its own no longer counts. The first
  // therefore leaves 1 and the second 0, although both are still in the list.
  EXPECT_EQ(child_->WaitFor("OnDisconnectResponse", 1).arguments[1], L"1");
  EXPECT_EQ(child_->WaitFor("OnDisconnectResponse", 2).arguments[1], L"0");
}

TEST_F(JobsTest, AScanReadsItsRequest) {
  Scan(L"id",
       LR"(<FDT xmlns='x-schema:FDTScanRequestSchema.xml' xmlns:fdt='x-schema:Types.xml'>
      <ScanRequest fdt:busCategory='HART'><ScanMode scanMode='openGUI'/>
      <BusAddressRange busAddressBegin='1' busAddressEnd='5'/><BusAddressRange busAddressEnd='9'/>
      </ScanRequest></FDT>)");
  WaitFor("SignalScanResponse(id,found)");

  EXPECT_EQ(handler_.lastScan->GetScanMode(), ScanMode::OpenGui);
  EXPECT_TEXT(handler_.lastScan->GetBusCategory(), L"HART");
  _bstr_t ranges;
  // The second range has no begin, which reads as empty text and gives "-9".
  for (const auto& [begin, end] : handler_.lastScan->GetBusAddressRanges()) {
    ranges += begin + L"-" + end + L" ";
  }
  EXPECT_TEXT(ranges, L"1-5 -9 ");
}

TEST_F(JobsTest, AFailedScanIsReportedAndAnsweredEmpty) {
  // Both ids end in "broken", so both scans throw. A failed topology scan is answered with an
  // empty document, a failed channel scan with empty text.
  handler_.TopologyScanRequest(L"broken", nullptr);
  Scan(L"also broken", L"<FDT scanMode='allAddresses'/>");
  Drain();

  EXPECT_EQ(handler_.CountCalls("SignalError(Channel scan operation failed)"), 2);
  EXPECT_EQ(handler_.CountCalls("SignalScanResponse(broken,<?xml version='1.0' ?><TopologyScan "
                                "xmlns='x-schema:DTMTopologyScanSchema.xml'/>)"),
            1);
  EXPECT_EQ(handler_.CountCalls("SignalScanResponse(also broken,)"), 1);
  EXPECT_TRUE(log_.Contains(LogLevel::Error, "CJobScanBase::Execute"));
}

TEST_F(JobsTest, OnlyTheRunningScanCanBeCancelledAndThenStaysSilent) {
  // The name is also the invoke id and decides what the device does: "held, broken" waits first
  // and then throws.
  const std::pair<const char*, bool> scans[] = {
      {"held", true}, {"held, broken", true}, {"uncancelable", false}};
  for (const auto& [name, cancelable] : scans) {
    SCOPED_TRACE(name);
    const _bstr_t id = com::Widen(name);
    // The event stays set once LetGo was called, so without the reset the next scan would not be
    // held.
    ResetEvent(letGo_.get());
    handler_.TakeCalls();
    Scan(id);
    Scan(L"queued");
    // The first scan must be running before the cancel. The second is then still queued and cannot
    // be cancelled.
    WaitFor("Execute");

    EXPECT_FALSE(handler_.CancelAction(L"queued", nullptr));
    // Unlike a connection reference, an invoke id must match in its exact letter case, as the
    // round with "held" shows.
    EXPECT_FALSE(handler_.CancelAction(L"HELD", nullptr));
    EXPECT_EQ(handler_.CancelAction(id, nullptr), cancelable);
    LetGo();
    WaitFor("SignalScanResponse(queued");

    // A cancelled scan sends neither a result nor an error, so only the queued one is counted. The
    // uncancelable scan adds its own response, which makes 2.
    EXPECT_EQ(handler_.CountCalls("Signal"), cancelable ? 1 : 2);
    EXPECT_FALSE(handler_.CancelAction(id, nullptr));
  }
}

}  // namespace
