/*
 * Tests how the function manager turns registered functions into the XML list that a frame reads,
 * and how it builds, checks and runs calls for them. The fixture is itself the fake DTM and passes
 * itself to the manager in several roles, so hooks and notifications end up in one record that the
 * tests compare. Order matters: GetXML settles which functions are available, so a test calls it
 * before it executes a registered function. Describe reduces a document to element names and
 * attributes for the comparisons.
 */
#include "fendral/Base/Conversions.h"
#include "fendral/Base/LanguageSupport.h"
#include "fendral/Functions/FunctionManagerImpl.h"
#include "fendral/Functions/UIManager.h"
#include "fendral/Xml/XMLLoader.h"
#include "tests/fendral/Expectations.h"
#include "tests/fendral/FakeDtm.h"
#include "tests/fendral/TemporaryFolder.h"

namespace {

// Names no operation phase, so a function that is limited to certain phases can still run.
constexpr wchar_t kAnyPhase[] = L"<FDT xmlns='x-schema:FDTOperationPhaseSchema.xml'/>";

_bstr_t CallOf(long id) { return CFunctionManagerImpl::MakeFunctionCall(id, {}, {}); }

// The star leaves the element name open, so that plain and standard functions are both found by
// their id.
_bstr_t EntriesOf(long id) { return L"//*[@functionId='" + CConversions::to_string(id) + L"']"; }

// Each selected element as its name and its attributes, in their order.
std::wstring Describe(const _bstr_t& document, const _bstr_t& query) {
  _bstr_t text;
  for (const xml::Node& element : xml::SelectNodes(LoadXml(document), query)) {
    text += L"<" + xml::GetName(element);
    for (const xml::Node& attribute : xml::GetAttributes(element)) {
      // Namespace declarations are listed among the attributes too, and are skipped to keep them
      // out of the expected texts.
      if (!com::StartsWith(xml::GetName(attribute), L"xmlns")) {
        text += L" " + xml::GetName(attribute) + L"=" + xml::GetValue(attribute);
      }
    }
    text += L">";
  }
  return com::CStr(text);
}

class FunctionManagerTest : public testing::Test, public FakeDtm {
 protected:
  void SetUp() override { manager_.Init(this, this, &uiManager_, this); }
  // The texts live outside the fixture, so one test's KEY could otherwise translate labels in the
  // next.
  void TearDown() override { GetLanguageSupport()->Clear(); }

  // True in later tells the manager that the answer is still to come, so it sends no
  // SignalFunctionFinished itself.
  bool Callback_ExecuteFunction(long id, const _bstr_t& invokeId, _bstr_t&, bool& later) override {
    later = answersLater_;
    Record("Execute", id, invokeId);
    return true;
  }
  void Callback_AdjustFunctions(const xml::Document&, ApplicationId phase) override {
    phase_ = phase;
  }

  CUIManager uiManager_;
  CFunctionManagerImpl manager_;
  bool answersLater_ = false;
  ApplicationId phase_ = {};
};

TEST_F(FunctionManagerTest, WritesEachKindOfEntryWithItsTranslatedLabel) {
  GetLanguageSupport()->SetText(L"KEY", L"Text");
  manager_.AddStandardFunction(3, FunctionCategory::OfflineParameterize, L"A.B", OnlineMode::Always,
                               false);
  manager_.AddFunctionWithGUI(2, L"KEY", L"A.C", OnlineMode::Always, true);
  // Ends up with enabled=0, as the fake starts in Configured and not online.
  manager_.AddFunction(1, L"No key", OnlineMode::WithCommunication, false);
  EXPECT_ERROR(manager_.AddFunction(2, L"Again", OnlineMode::Always, false), ErrorCode::InvalidKey);

  const _bstr_t functions = manager_.GetXML(kAnyPhase);
  EXPECT_EQ(Describe(functions, L"//Functions//*"),
            L"<StandardFunction fdt:name=3 help= printableStandardFunction=0 functionId=3>"
            L"<Status toggle=0 checked=0 hidden=0 enabled=1 separator=0>"
            L"<appId:ApplicationId applicationId=fdtOfflineParameterize>"
            L"<Function fdt:name=2 help= printable=1 label=Text hasGUI=1 resizable=1 functionId=2>"
            L"<Status toggle=0 checked=0 hidden=0 enabled=1 separator=0>"
            L"<Function fdt:name=1 help= printable=0 label=No key hasGUI=0 functionId=1>"
            L"<Status toggle=0 checked=0 hidden=0 enabled=0 separator=0>");
  EXPECT_TEXT(xml::GetNamespace(xml::SelectNode(LoadXml(functions), L"//Status")),
              L"x-schema:DTMFunctionsSchema.xml");
}

TEST_F(FunctionManagerTest, AnEntryThatCannotBeWrittenLeavesItsIdFree) {
  const std::vector<std::function<void(long)>> adds = {
      [&](long id) { manager_.AddFunction(id, L"", OnlineMode::Always, false); },
      [&](long id) { manager_.AddFunctionWithGUI(id, L"", L"A.B", OnlineMode::Always, false); },
      [&](long id) {
        manager_.AddStandardFunction(id, FunctionCategory::Observe, L"A.B", OnlineMode::Always,
                                     false);
      }};
  long id = 0;
  for (const auto& add : adds) {
    ++id;
    // This document has a bare root and nothing else, so each add fails while writing. The id must
    // not stay behind, or the next add would be refused as a duplicate.
    manager_.LoadTemplate(L"<FDT xmlns='x-schema:DTMFunctionsSchema.xml'/>");
    EXPECT_THROW(add(id), _com_error);
    EXPECT_EQ(manager_.FindFunction(id), nullptr);

    // Starts over with a document that can take entries. One add then works, a second is refused
    // and the document holds a single entry.
    manager_.Init(this, this, &uiManager_, this);
    add(id);
    EXPECT_ERROR(add(id), ErrorCode::InvalidKey);
    EXPECT_EQ(xml::SelectNodes(manager_.GetDocument(), EntriesOf(id)).size(), 1);
  }
}

TEST_F(FunctionManagerTest, ChecksAvailabilityAsTheFrameLastSawIt) {
  manager_.AddFunction(1, L"", OnlineMode::WithCommunication, false);
  manager_.AddFunction(2, L"", OnlineMode::WithoutCommunication, true);
  manager_.AddStandardFunction(3, FunctionCategory::Observe, L"A.B", OnlineMode::Always, true);
  // Gathers the ids whose check throws nothing, so "23" means that 2 and 3 passed. Id 4 was not
  // added and must be missing from each result.
  const auto available = [&](bool printable) {
    std::string ids;
    for (const long id : {1, 2, 3, 4}) {
      if (!ThrownBy([&] { manager_.CheckFunctionAvailable(id, printable); }).IsSet()) {
        ids += std::to_string(id);
      }
    }
    return ids;
  };
  // Before the first GetXML no function counts as available, but a check for printing passes for
  // the printable 2 and 3.
  EXPECT_EQ(available(false), "");
  EXPECT_EQ(available(true), "23");
  manager_.GetXML(kAnyPhase);
  // The new state has no effect yet: until the next GetXML the answer stays "23", as in the
  // Configured state. Afterwards 1 becomes available and 2 no longer is, which gives "13".
  state = DtmState::Online;
  EXPECT_EQ(available(false), "23");
  manager_.GetXML(kAnyPhase);
  EXPECT_EQ(available(false), "13");
  EXPECT_ERROR(manager_.CreateFunctionCall(2, true, {}, {}), ErrorCode::FunctionNotFound);
}

TEST_F(FunctionManagerTest, ReadsThePhaseAndRefusesForeignDocuments) {
  manager_.GetXML(L"<FDT xmlns='x-schema:FDTOperationPhaseSchema.xml' operationPhase='service'/>");
  EXPECT_EQ(phase_, ApplicationId::Service);
  EXPECT_ERROR(manager_.GetXML(L"<FDT/>"), ErrorCode::InvalidXmlFormat);
  EXPECT_ERROR(manager_.ExecuteFunction(L"", kAnyPhase), ErrorCode::InvalidXmlFormat);
  EXPECT_ERROR(CFunctionManagerImpl().GetXML(kAnyPhase), ErrorCode::NotInitialized);
}

TEST_F(FunctionManagerTest, BuildsCallsAndReadsThemBack) {
  const _bstr_t call = manager_.CreateFunctionCall(12, false, ApplicationId::Runtime,
                                                   FunctionCategory::OfflineParameterize);
  EXPECT_EQ(Describe(call, L"/FDT//*"),
            L"<FDTFunctionCall func:functionId=12 ops:operationPhase=runtime>"
            L"<appId:ApplicationId applicationId=fdtOfflineParameterize>");
  // The empty phase is written as notSupported, and the empty category leaves out the
  // ApplicationId element.
  EXPECT_EQ(Describe(CallOf(-1), L"/FDT//*"),
            L"<FDTFunctionCall func:functionId=-1 ops:operationPhase=notSupported>");
  EXPECT_EQ(manager_.GetFunctionId(call), 12);
  // Without an FDTFunctionCall element the id reads as 0. No function has that id here, so
  // executing fails and the message names 0.
  const _bstr_t unnamed = L"<FDT xmlns='x-schema:DTMFunctionCallSchema.xml'/>";
  EXPECT_EQ(manager_.GetFunctionId(unnamed), 0);
  EXPECT_TEXT(ThrownBy([&] { manager_.ExecuteFunction(L"a", unnamed); }).GetMessage(), L"0");
}

TEST_F(FunctionManagerTest, ReportsTheEndOfAFunctionUnlessTheHookAnswersLater) {
  manager_.AddFunction(1, L"", OnlineMode::Always, false);
  manager_.GetXML(kAnyPhase);
  manager_.ExecuteFunction(L"a", CallOf(1));
  EXPECT_EQ(TakeCalls(), (Calls{"Execute(1,a)", "SignalFunctionFinished(a,1)"}));

  answersLater_ = true;
  manager_.ExecuteFunction(L"b", CallOf(1));
  EXPECT_EQ(TakeCalls(), Calls{"Execute(1,b)"});

  answersLater_ = false;
  // Throws out of the hook for Execute(1,c) and lets the following signal pass. The manager must
  // report the failure with 0 and still hand the error on, as a ComException.
  onCall = [](const std::string& call) { com::Check(call == "Execute(1,c)" ? E_FAIL : S_OK); };
  EXPECT_ERROR(manager_.ExecuteFunction(L"c", CallOf(1)), ErrorCode::ComException);
  EXPECT_EQ(TakeCalls(), (Calls{"Execute(1,c)", "SignalFunctionFinished(c,0)"}));
}

TEST_F(FunctionManagerTest, NamesTheControlOfAFunctionButDoesNotExecuteIt) {
  manager_.AddFunctionWithGUI(1, L"", L"Msxml2.DOMDocument.3.0", OnlineMode::Always, false);
  manager_.AddFunctionWithGUI(2, L"", L"Not.Registered", OnlineMode::Always, false);
  manager_.AddFunction(3, L"", OnlineMode::Always, false);
  manager_.GetXML(kAnyPhase);

  // Id 1 has a registered ProgID, 2 an unregistered one, 3 has no control and 4 does not exist;
  // the last two give the same error.
  EXPECT_TEXT(manager_.FindActiveXClassId(CallOf(1)), L"F5078F32-C551-11D3-89B9-0000F81FE221");
  EXPECT_ERROR(manager_.FindActiveXClassId(CallOf(2)), ErrorCode::InvalidProgId);
  EXPECT_ERROR(manager_.FindActiveXProgId(CallOf(3)), ErrorCode::FunctionNotFound);
  EXPECT_ERROR(manager_.FindActiveXProgId(CallOf(4)), ErrorCode::FunctionNotFound);
  EXPECT_TEXT(ThrownBy([&] { manager_.ExecuteFunction(L"a", CallOf(1)); }).GetMessage(),
              L"1 (is user interface!)");
  EXPECT_EQ(GetCalls(), Calls{});
}

TEST_F(FunctionManagerTest, FillsALoadedTemplateFromARegisteredCommand) {
  // The command supplies what the template leaves empty: its name fills fdt:name. Its phases
  // decide on enabled, which is 0 for runtime, as Service alone is allowed.
  struct Command : CFunctionBase, IFunctionCommand {
    Command() : CFunctionBase(5) {
      name_ = L"Own name";
      allowedPhases_ = {ApplicationId::Service};
    }
    void Execute(const _bstr_t& invokeId, IDTMNotification* dtm) override {
      dtm->SignalError(invokeId);
    }
  };
  manager_.RegisterFunction(std::make_unique<Command>());
  GetLanguageSupport()->SetText(L"KEY", L"Text");
  const TemporaryFolder folder;
  // The braces mark a key to translate, so {KEY} becomes Text.
  manager_.LoadTemplateFromFile(folder.Write(L"functions.xml", R"(
    <FDT xmlns:fdt='x-schema:FDTDataTypesSchema.xml'>
      <Function functionId='5' fdt:name='' label='{KEY}'><Status enabled='' visible=''/></Function>
    </FDT>)"));

  EXPECT_EQ(Describe(manager_.GetXML(L"<FDT xmlns='x-schema:FDTOperationPhaseSchema.xml' "
                                     L"operationPhase='runtime'/>"),
                     L"/FDT//*"),
            L"<Function functionId=5 fdt:name=Own name label=Text><Status enabled=0 visible=1>");
  manager_.GetXML(kAnyPhase);
  manager_.ExecuteFunction(L"a", CallOf(5));
  // The registered command runs instead of Callback_ExecuteFunction, and the manager signals no
  // end for it.
  EXPECT_EQ(GetCalls(), Calls{"SignalError(a)"});
}

}  // namespace
