#include "tests/fendral/Face/TestDtm.h"

namespace {

class Lifecycle : public DtmTest {};

TEST_F(Lifecycle, TheFramesVersionDecidesTheBehaviour) {
  const struct {
    const wchar_t* text;
    std::optional<FdtVersionNumber> version;
  } cases[] = {
      {L"", FdtVersionNumber::Fdt121},
      {L"<V major='1' minor='2' release='0' build='9'/>", FdtVersionNumber::Fdt12},
      {L"<V major='1' minor='2' release='0'/>", FdtVersionNumber::Fdt12},
      {L"<V major='1' minor='2'/>", FdtVersionNumber::Fdt121},
      {L"<V major='1' minor='x' release='0'/>", FdtVersionNumber::Fdt121},
      {L"no document", FdtVersionNumber::Fdt121},
      {L"<V major='1' minor='2' release='2' build='0'/>", std::nullopt},
      {L"<V major='2'/>", std::nullopt},
  };
  for (const auto& [text, version] : cases) {
    SCOPED_TRACE(com::Narrow(text));
    const auto dtm = com::Make<TestDtm>();
    const testbed::DtmDriver driver(frame_, dtm);
    Tell(dtm, &IPersistStreamInit::InitNew);
    EXPECT_EQ(AskFlag(dtm, &IDtm2::Environment2, L"Dtm1", frame_, text), version.has_value());
    if (version) {
      EXPECT_EQ(dtm->Device().GetFdtVersion(), *version);
    } else {
      EXPECT_TEXT(dtm->Device().GetSystemTag(), L"");
      EXPECT_TRUE(AskFlag(dtm, &IDtm::Environment, L"Dtm1", frame_));
    }
  }
}

TEST_F(Lifecycle, CallsInTheWrongStateGetTheFailureAnswerOfTheirKind) {
  EXPECT_FALSE(AskFlag(dtm_, &IDtm::Environment, L"Dtm1", frame_));
  EXPECT_TRUE(log_.Contains(LogLevel::Error, "IDtm::Environment [State:Up]"));

  driver_.InitNew();
  frame_->ForgetCalls();
  EXPECT_EQ(dtm_->InitNew(), E_FAIL);
  EXPECT_THROW(driver_.Save(), std::runtime_error);
  EXPECT_FALSE(AskFlag(dtm_, &IDtm::SetCommunication, nullptr));
  EXPECT_FALSE(AskFlag(dtm_, &IDtm::PrepareToRelease));
  EXPECT_FALSE(
      AskFlag(dtm_, &IDtm::InvokeFunctionRequest, L"1", FunctionCall(TestDevice::kCommand)));
  _bstr_t parameters = AskText(dtm_, &IDtmParameter::GetParameters, L"FDT");
  EXPECT_NE(parameters.GetBSTR(), nullptr);
  EXPECT_TEXT(parameters, L"");
  EXPECT_EQ(State(), DtmState::Running);
  EXPECT_EQ(FrameCalls(), "");
}

TEST_F(Lifecycle, ARefusedDeviceTypeIsReportedAndAnotherMayFollow) {
  RefuseHook("AcceptDeviceType");
  EXPECT_THROW(driver_.InitNew(), std::runtime_error);
  EXPECT_EQ(ErrorMessages(), Texts{L"Device type not supported"});
  EXPECT_TRUE(log_.Contains(LogLevel::Error, "Device type was not accepted!\n<FDT"));

  RefuseHook("");
  EXPECT_TRUE(AskFlag(dtm_, &IDtm::InitNew, dtm_->Device().GetDTMInformation()));
}

TEST_F(Lifecycle, ADeviceWithoutHooksIsADtmThatAcceptsNoDeviceType) {
  const _bstr_t deviceType = dtm_->Device().GetDTMInformation();
  const LogCapture log;
  const auto bare = com::Make<BareDtm>();
  const testbed::DtmDriver driver(frame_, bare, L"Bare");
  Tell(bare, &IPersistStreamInit::InitNew);
  EXPECT_TRUE(AskFlag(bare, &IDtm::Environment, L"Bare", frame_));
  EXPECT_FALSE(AskFlag(bare, &IDtm::InitNew, deviceType));
  EXPECT_EQ(ErrorMessages(), Texts{L"Device type not supported"});
  EXPECT_EQ(bare->Device().GetState(), DtmState::NewEnabled);
  EXPECT_TRUE(log.Contains(LogLevel::LibraryTrace, ", _tag_not_available\nCDTMBase::_InitNew ("));

  CLSID classId = __uuidof(IDtm);
  EXPECT_EQ(bare->GetClassID(&classId), S_OK);
  EXPECT_EQ(classId, CLSID_NULL);
  EXPECT_EQ(AskText(bare, &IDTMBaseServices::GetVersionInfo).GetBSTR(), nullptr);
  _variant_t item = 7L;
  EXPECT_EQ(bare->GetItem(nullptr, &item), S_OK);
  EXPECT_EQ(item.vt, VT_EMPTY);
  EXPECT_TRUE(AskFlag(bare, &IDTMBaseServices::SetItem, L"any", _variant_t(1L)));
}

TEST_F(Lifecycle, ADeviceThatRefusesCommunicationOrThrowsLetsGoOfTheParentChannel) {
  Configure();
  const auto parent = com::Query<IFdtCommunication>(driver_.GetChannel(1L));
  for (const bool throws : {false, true}) {
    TestDevice::onHook = [&](std::string_view) {
      EXPECT_EQ(State(), DtmState::CommunicationSet);
      EXPECT_TRUE(dtm_->Device().GetCommunication());
      return throws ? throw std::runtime_error("no link") : false;
    };
    EXPECT_FALSE(AskFlag(dtm_, &IDtm::SetCommunication, parent));
    TestDevice::onHook = nullptr;
    EXPECT_EQ(State(), DtmState::Configured);
    EXPECT_FALSE(dtm_->Device().GetCommunication());
  }
}

TEST_F(Lifecycle, ABusyOrUnwillingDeviceStaysAsItIs) {
  const auto expectRefusal = [&](auto method, std::string_view hook, bool mindsBusy) {
    SCOPED_TRACE(hook);
    const DtmState before = State();
    RefuseHook(hook);
    EXPECT_FALSE(AskFlag(dtm_, method));
    RefuseHook("");
    if (mindsBusy) {
      const LogCapture log;
      dtm_->Device().SetBusy(true);
      EXPECT_FALSE(AskFlag(dtm_, method));
      dtm_->Device().SetBusy(false);
      EXPECT_TRUE(log.Contains(LogLevel::Error, "DTM is busy"));
    }
    EXPECT_EQ(State(), before);
    EXPECT_EQ(FrameCalls(), "");
  };
  Configure();
  expectRefusal(&IDtm::PrepareToRelease, "PrepareToRelease", true);
  expectRefusal(&IDtm::PrepareToDelete, "PrepareToDelete", true);
  driver_.SetCommunication();
  expectRefusal(&IDtm::PrepareToReleaseCommunication, "PrepareToReleaseCommunication", true);
  expectRefusal(&IDtm::ReleaseCommunication, "ReleaseCommunication", false);

  // A device that does not answer later is ready at once, inside the call.
  EXPECT_TRUE(AskFlag(dtm_, &IDtm::PrepareToReleaseCommunication));
  EXPECT_EQ(FrameCalls(), "OnPreparedToReleaseCommunication");
}

TEST_F(Lifecycle, SavingClearsTheDirtyFlagAndWritesTheAnnouncedSize) {
  Configure();
  ULARGE_INTEGER size{{7, 7}};
  EXPECT_EQ(dtm_->GetSizeMax(&size), S_OK);
  EXPECT_EQ(dtm_->IsDirty(), S_OK);
  EXPECT_EQ(driver_.Save().size(), size.QuadPart);
  EXPECT_EQ(dtm_->IsDirty(), S_FALSE);
  EXPECT_EQ(dtm_->Save(nullptr, TRUE), E_FAIL);
}

TEST_F(Lifecycle, AFailedLoadLeavesTheDtmReadyForAnother) {
  Configure();
  const testbed::DataSet dataSet = driver_.Save();
  testbed::DtmDriver loaded(frame_, com::Make<TestDtm>(), L"Dtm2");
  EXPECT_THROW(loaded.Load(dataSet.substr(0, dataSet.size() - 1)), std::runtime_error);
  EXPECT_NO_THROW(loaded.Load(dataSet));
}

TEST_F(Lifecycle, OnlyAnotherLanguageReachesTheDeviceAndTheFrame) {
  Configure();
  TestDevice::onHook = [](std::string_view) -> bool { throw std::runtime_error("no such texts"); };
  EXPECT_TRUE(AskFlag(dtm_, &IDtm::SetLanguage, 1033));
  EXPECT_FALSE(AskFlag(dtm_, &IDtm::SetLanguage, 1031));
  EXPECT_EQ(FrameCalls(), "");

  TestDevice::onHook = nullptr;
  EXPECT_TRUE(AskFlag(dtm_, &IDtm::SetLanguage, 1031));
  EXPECT_TEXT(dtm_->Device().GetLanguage(), L"1031");
  EXPECT_EQ(FrameCalls(), "OnFunctionChanged");
}

TEST_F(Lifecycle, TheFramesLabelIsKeptOnceTheDtmKnowsItsEnvironment) {
  EXPECT_FALSE(AskFlag(dtm_, &IDtm2::SetSystemGuiLabel, L"Too early"));
  Configure();
  EXPECT_TRUE(AskFlag(dtm_, &IDtm2::SetSystemGuiLabel, L"Boiler house"));
  EXPECT_TEXT(dtm_->Device().GetSystemGuiLabel(), L"Boiler house");
}

}  // namespace
