#include "tests/fendral/Face/TestDtm.h"
#include "tests/fendral/RefusingValidation.h"

namespace {

class Documents : public DtmTest {
 protected:
  _bstr_t ParametersWithTag(const wchar_t* tag) {
    return com::ReplaceFirst(AskText(dtm_, &IDtmParameter::GetParameters, L"FDT"), L"Default", tag);
  }
  bool SetParameters(const _bstr_t& document) {
    return AskFlag(dtm_, &IDtmParameter::SetParameters, L"FDT", document);
  }
};

TEST_F(Documents, AreReducedOnlyForAnFdt12FrameWhoseSchemasRefuseThem) {
  const auto holdsNewContent = [](const _bstr_t& text) {
    return com::Contains(text, L"dtmDevTypeID") || com::Contains(text, L"<StandardFunction");
  };
  Configure(FdtEdition::Fdt12);
  for (const auto& read : std::initializer_list<std::function<_bstr_t()>>{
           [&] { return AskText(dtm_, &IDtmInformation::GetInformation); },
           [&] { return AskText(dtm_, &IDtm::GetFunctions, kServicePhase); },
           [&] { return AskText(dtm_, &IDtmParameter::GetParameters, L"FDT"); }}) {
    dtm_->Device().SetFdtVersion(FdtVersionNumber::Fdt12);
    EXPECT_TRUE(holdsNewContent(read()));

    const RefusingValidation schemas(holdsNewContent);
    const LogCapture log;
    const _bstr_t reduced = read();
    EXPECT_TRUE(com::Contains(reduced, L"<FDT"));
    EXPECT_FALSE(holdsNewContent(reduced));
    EXPECT_FALSE(log.Contains(LogLevel::Error, "CDTMBase::_Get"));

    // Still invalid, the document is handed out all the same.
    dtm_->Device().SetFdtVersion(FdtVersionNumber::Fdt121);
    EXPECT_TRUE(holdsNewContent(read()));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "CDTMBase::_Get"));
  }
  EXPECT_TRUE(log_.Contains(LogLevel::LibraryTrace, "Returned information XML\n<FDT"));
  EXPECT_TRUE(log_.Contains(LogLevel::LibraryTrace, "Returned parameter document\n<?xml"));
}

TEST_F(Documents, IdentificationReportsWhatIsMissing) {
  Configure();
  const _bstr_t type = dtm_->Device().GetDTMInformation();
  const auto identify = [&](const _bstr_t& deviceType, const _bstr_t& protocol) {
    return AskText(dtm_, &IDtmInformation2::GetDeviceIdentificationInformation, deviceType,
                   protocol);
  };
  EXPECT_TEXT(identify(type, L"Other"), L"");
  EXPECT_TEXT(identify(com::ReplaceFirst(type, L"Test device", L"Other"), L"Bus"), L"");
  EXPECT_TEXT(identify(type, L"Bus"), L"<Ident/>");

  const TemporaryFolder schemas;
  schemas.Write(L"Bus\\readme.txt", "");
  frame_->SetSchemaFolder(schemas.Path());
  testbed::DtmDriver complete(frame_, com::Make<TestDtm>(), L"Dtm2");
  complete.InitNew();
  EXPECT_TEXT(
      AskText(complete.Get(), &IDtmInformation2::GetDeviceIdentificationInformation, type, L"Bus"),
      L"<Ident/>");
  EXPECT_EQ(ErrorMessages(), (Texts{L"Protocol is not supported", L"Device type not supported",
                                    L"Protocol specific schema not found"}));
}

TEST_F(Documents, FunctionsAreListedAndInvoked) {
  Configure();
  EXPECT_TRUE(
      com::Contains(AskText(dtm_, &IDtm::GetFunctions, kServicePhase), L"functionId=\"2\""));

  RefuseHook("ExecuteFunction");
  EXPECT_TRUE(
      AskFlag(dtm_, &IDtm::InvokeFunctionRequest, L"a", FunctionCall(TestDevice::kCommand)));
  EXPECT_EQ(frame_->WaitFor("OnInvokedFunctionFinished").arguments, (Texts{L"a", L"false"}));

  const _bstr_t view = FunctionCall(TestDevice::kView);
  EXPECT_FALSE(AskFlag(dtm_, &IDtm::InvokeFunctionRequest, L"b", view));
  EXPECT_TEXT(AskText(dtm_, &IDtmActiveXInformation::GetActiveXProgId, view), L"Test.View");
  EXPECT_TEXT(AskText(dtm_, &IDtmActiveXInformation::GetActiveXGuid, view), L"");
  EXPECT_TRUE(log_.Contains(LogLevel::Error, "The ActiveX ProgId is not valid\nTest.View"));
}

TEST_F(Documents, ParametersThatTheDeviceTakesAreSavedUnderTheLock) {
  Configure();
  driver_.Save();
  frame_->ForgetCalls();
  RefuseHook("SetParameterDocument");
  EXPECT_TRUE(SetParameters(ParametersWithTag(L"Ignored")));
  EXPECT_EQ(FrameCalls(), "LockDataSet UnlockDataSet");

  RefuseHook("");
  frame_->ForgetCalls();
  EXPECT_TRUE(SetParameters(ParametersWithTag(L"PLC-1")));
  EXPECT_TEXT(driver_.GetItem(L"tag"), L"PLC-1");
  EXPECT_EQ(dtm_->Device().GetDataSetState(), DataSetState::ValidModified);
  EXPECT_EQ(FrameCalls(), "LockDataSet SaveRequest SaveRequest UnlockDataSet");
}

TEST_F(Documents, ParametersAreRefusedWithoutTheLockOrInAnotherNamespace) {
  Configure();
  driver_.Save();
  frame_->ForgetCalls();
  const _bstr_t document = ParametersWithTag(L"PLC-1");
  EXPECT_FALSE(SetParameters(com::ReplaceFirst(document, L"DTMParameterSchema", L"Other")));
  EXPECT_EQ(FrameCalls(), "LockDataSet OnErrorMessage OnErrorMessage UnlockDataSet");

  frame_->ForgetCalls();
  frame_->Refuse("LockDataSet");
  EXPECT_FALSE(SetParameters(document));
  EXPECT_EQ(FrameCalls(), "LockDataSet");
  EXPECT_TEXT(driver_.GetItem(L"tag"), L"Default");
}

TEST_F(Documents, AnObserverMayNotSetParameters) {
  Configure(FdtEdition::Fdt121, L"observer");
  EXPECT_FALSE(SetParameters(ParametersWithTag(L"PLC-1")));
  EXPECT_EQ(ErrorMessages(), (Texts{L"Permission not granted due to user level",
                                    L"The parameter document was not accepted"}));
  EXPECT_EQ(frame_->Count("LockDataSet"), 0u);
}

}  // namespace
