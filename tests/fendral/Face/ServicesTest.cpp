#include "tests/fendral/Face/TestControl.h"
#include "tests/fendral/Face/TestDtm.h"

namespace {

class Services : public DtmTest {
 protected:
  bool Register(VARIANT_BOOL lock) {
    return AskFlag(dtm_, &IDTMBaseServices::RegisterActiveXControl, L"Test.View", L"view",
                   view_->GetUnknown(), lock);
  }
  bool Unregister() {
    return AskFlag(dtm_, &IDTMBaseServices::UnregisterActiveXControl, L"view", VARIANT_FALSE);
  }

  const com::Ptr<TestControl> view_ = com::Make<TestControl>();
};

TEST_F(Services, ANullResultPointerIsRefusedBeforeAnythingHappens) {
  Configure();
  const LogCapture log;
  const _variant_t tag = L"Changed";
  const _bstr_t text = L"text";
  const _bstr_t call = FunctionCall(TestDevice::kView);
  for (const HRESULT answer : {
           dtm_->Environment(text, frame_.Get(), nullptr),
           dtm_->InitNew(text, nullptr),
           dtm_->Config(text, nullptr),
           dtm_->SetCommunication(nullptr, nullptr),
           dtm_->PrepareToRelease(nullptr),
           dtm_->PrepareToReleaseCommunication(nullptr),
           dtm_->ReleaseCommunication(nullptr),
           dtm_->PrepareToDelete(nullptr),
           dtm_->SetLanguage(1031, nullptr),
           dtm_->GetFunctions(text, nullptr),
           dtm_->InvokeFunctionRequest(text, call, nullptr),
           dtm_->PrivateDialogEnabled(VARIANT_TRUE, nullptr),
           dtm_->Environment2(text, frame_.Get(), text, nullptr),
           dtm_->SetSystemGuiLabel(text, nullptr),
           dtm_->GetInformation(nullptr),
           dtm_->GetDeviceIdentificationInformation(text, text, nullptr),
           dtm_->GetParameters(text, nullptr),
           dtm_->SetParameters(nullptr, nullptr, nullptr),
           dtm_->GetChannels(nullptr),
           dtm_->GetActiveXGuid(call, nullptr),
           dtm_->GetActiveXProgId(call, nullptr),
           dtm_->GetClassID(nullptr),
           dtm_->GetSizeMax(nullptr),
           dtm_->TranslateText(nullptr, nullptr),
           dtm_->LockDataSet(nullptr),
           dtm_->UnlockDataSet(nullptr),
           dtm_->GetVersionInfo(nullptr),
           dtm_->GetDTMInfo(nullptr),
           dtm_->GetItem(nullptr, nullptr),
           dtm_->SetItem(nullptr, tag, nullptr),
           dtm_->RegisterActiveXControl(nullptr, nullptr, view_->GetUnknown(), VARIANT_TRUE,
                                        nullptr),
           dtm_->UnregisterActiveXControl(nullptr, VARIANT_TRUE, nullptr),
           dtm_->OnUnlockDataSet(text, text, nullptr),
           dtm_->GetTag(0, nullptr),
           dtm_->GetName(0, nullptr),
           dtm_->GetBusInformation(0, nullptr),
           dtm_->GetCount(nullptr),
       }) {
    EXPECT_EQ(answer, E_POINTER);
  }
  EXPECT_EQ(State(), DtmState::Configured);
  EXPECT_TEXT(dtm_->Device().GetLanguage(), L"1033");
  EXPECT_TEXT(driver_.GetItem(L"tag"), L"Default");
  EXPECT_EQ(FrameCalls(), "");
  EXPECT_TRUE(log.Contains(LogLevel::LibraryTrace, ", Default\nCDTMBase::_PrepareToRelease ("));
  EXPECT_TRUE(log.Contains(LogLevel::LibraryTrace, ", Default\nCDTMBase::_GetCount ("));
  EXPECT_FALSE(log.Contains("Item"));
  EXPECT_FALSE(log.Contains(LogLevel::Error, ""));
}

TEST_F(Services, WhatAHookThrowsBecomesTheMethodsAnswer) {
  const std::pair<std::function<void()>, ErrorCode> cases[] = {
      {[] { throw CBaseException("Hook", ErrorCode::ItemNotFound); }, ErrorCode::ItemNotFound},
      {[] { throw _com_error(E_ABORT); }, ErrorCode::ComException},
      {[] { throw std::runtime_error("broken"); }, ErrorCode::StandardException},
      {[] { throw 7; }, ErrorCode::UnknownError},
  };
  for (const auto& [raise, code] : cases) {
    TestDevice::onHook = [&raise = raise](std::string_view) { return raise(), true; };
    _variant_t value;
    EXPECT_EQ(dtm_->GetItem(nullptr, &value), ToHResult(code));
    com::Ptr<IErrorInfo> error;
    ASSERT_EQ(GetErrorInfo(0, error.Put()), S_OK);
    EXPECT_TEXT(AskText(error, &IErrorInfo::GetDescription),
                CBaseException("", code).GetErrorText());

    VARIANT_BOOL result = VARIANT_TRUE;
    EXPECT_EQ(dtm_->SetItem(nullptr, _variant_t(L"tag"), &result), ToHResult(code));
    EXPECT_EQ(result, VARIANT_FALSE);
    EXPECT_COM_ERROR(AskText(dtm_, &IDTMBaseServices::GetVersionInfo), E_FAIL);
    EXPECT_EQ(dtm_->OnChildParameterChanged(nullptr), S_OK);
  }
  TestDevice::onHook = nullptr;
  EXPECT_TRUE(log_.Contains(LogLevel::Error, "C++ Exception\nbroken"));
  Configure();
}

TEST_F(Services, DescribeTheDtmOnceItHasADeviceType) {
  _bstr_t info;
  EXPECT_EQ(dtm_->GetDTMInfo(info.GetAddress()), ToHResult(ErrorCode::NotInitialized));
  EXPECT_TEXT(info, L"<DTMInfo/>");

  Configure();
  dtm_->Device().SetDataSetState(DataSetState::AllDataLoaded);
  // Only VARIANT_TRUE allows it.
  EXPECT_TRUE(AskFlag(dtm_, &IDtm::PrivateDialogEnabled, VARIANT_BOOL{1}));
  EXPECT_FALSE(dtm_->Device().IsPrivateDialogEnabled());
  EXPECT_TRUE(AskFlag(dtm_, &IDtm::PrivateDialogEnabled, VARIANT_TRUE));
  info = AskText(dtm_, &IDTMBaseServices::GetDTMInfo);
  EXPECT_TRUE(
      com::Contains(info,
                    LR"(<DTMInfo state="Configured" dataSetState="allDataLoaded" tag="Default" )"
                    LR"(name="Test device" userLevel="maintenance" isPrivateDialogEnabled="1" )"
                    LR"(modifiedInDevice="0"/>)"))
      << com::Narrow(info);
  EXPECT_TEXT(AskText(dtm_, &IDTMBaseServices::GetVersionInfo), L"1.0");
  EXPECT_TEXT(AskText(dtm_, &IDTMBaseServices::TranslateText, L"key"), L"##key");
}

TEST_F(Services, AViewIsRegisteredEvenWithoutItsLockAndThenPreventsDeletion) {
  Configure();
  frame_->Refuse("LockDataSet");
  EXPECT_TRUE(Register(1));
  EXPECT_TRUE(Unregister());
  EXPECT_EQ(frame_->Count("LockDataSet"), 0u);

  EXPECT_FALSE(Register(VARIANT_TRUE));
  EXPECT_FALSE(AskFlag(dtm_, &IDtm::PrepareToDelete));
  EXPECT_TRUE(log_.Contains(LogLevel::Error, "DTM has open view(s)"));
  EXPECT_TRUE(Unregister());
  EXPECT_TRUE(AskFlag(dtm_, &IDtm::PrepareToDelete));
}

TEST_F(Services, CloseRequestsReachTheFrameAfterTheCall) {
  Configure();
  Tell(dtm_, &IDTMBaseServices::CloseRequest, L"byView");
  EXPECT_EQ(FrameCalls(), "");
  EXPECT_EQ(frame_->WaitFor("CloseActiveXControlRequest").arguments, Texts{L"byView"});

  EXPECT_TRUE(dtm_->Device().CloseActiveXRequest(L"byDevice", true));
  EXPECT_EQ(frame_->Count("CloseActiveXControlRequest"), 1u);
  EXPECT_EQ(frame_->WaitFor("CloseActiveXControlRequest", 2).arguments, Texts{L"byDevice"});
}

TEST_F(Services, NoLockIsGrantedWhileSomebodyElseHoldsTheDataSet) {
  Configure();
  Tell(dtm_, &IFdtEvents::OnLockDataSet, L"Dtm1", L"Ann");
  Tell(dtm_, &IFdtEvents::OnLockDataSet, L"Dtm1", L"Bob");
  EXPECT_FALSE(AskFlag(dtm_, &IDTMBaseServices::LockDataSet));
  EXPECT_FALSE(AskFlag(dtm_, &IFdtEvents::OnUnlockDataSet, L"Dtm1", L"Bob"));
  EXPECT_TRUE(AskFlag(dtm_, &IDTMBaseServices::LockDataSet));
  EXPECT_TRUE(AskFlag(dtm_, &IDTMBaseServices::UnlockDataSet));
  EXPECT_FALSE(AskFlag(dtm_, &IDTMBaseServices::UnlockDataSet));
}

TEST_F(Services, LinkedDtmsAreReadAndReaddressed) {
  // Before the DTM knows its frame, it finds no children, and no index is valid.
  Tell(dtm_, &ILinkedDTMList::Refresh, L"Dtm1/Port", testbed::kHartProtocol);
  BSTR tag = nullptr;
  EXPECT_EQ(dtm_->GetTag(-1, &tag), ToHResult(ErrorCode::InvalidIndex));
  _bstr_t noTag(tag, false);
  EXPECT_NE(noTag.GetBSTR(), nullptr);
  EXPECT_TEXT(noTag, L"");

  Configure();
  const auto child = com::Make<testbed::ChildDtm>(L"TT-102");
  child->parameters = com::ReplaceFirst(child->parameters, L"Testbed", L"{0A1B}");
  frame_->AddChild(L"First", L"Dtm1/Port", com::Make<testbed::ChildDtm>());
  frame_->AddChild(L"Second", L"Dtm1/Port", child);
  EXPECT_COM_ERROR(Tell(dtm_, &ILinkedDTMList::Refresh, L"Dtm1/Port", L"Bus"),
                   ToHResult(ErrorCode::ProtocolNotSupported));

  Tell(dtm_, &ILinkedDTMList::Refresh, L"Dtm1/Port", testbed::kHartProtocol);
  EXPECT_EQ(frame_->WaitFor("GetChildren", 2).arguments, (Texts{L"Dtm1", L"Dtm1/Port"}));
  long count = 0;
  Tell(dtm_, &ILinkedDTMList::GetCount, &count);
  EXPECT_EQ(count, 2);
  EXPECT_TEXT(AskText(dtm_, &ILinkedDTMList::GetTag, 1), L"TT-102");
  EXPECT_TEXT(AskText(dtm_, &ILinkedDTMList::GetName, 1), L"Transmitter");

  const _bstr_t address =
      com::ReplaceFirst(AskText(dtm_, &ILinkedDTMList::GetBusInformation, 1), L"'0'", L"'5'");
  Tell(dtm_, &ILinkedDTMList::SetBusInformation, 1, address);
  EXPECT_TRUE(com::Contains(child->parameters, L"slaveAddress=\"5\""));
  EXPECT_TRUE(com::Contains(child->parameters, L"vendor=\"{0A1B}\""));

  Tell(dtm_, &ILinkedDTMList::Clear);
  EXPECT_COM_ERROR(AskText(dtm_, &ILinkedDTMList::GetTag, 0), ToHResult(ErrorCode::InvalidIndex));
}

}  // namespace
