// What a frame learns about the DTM and its COM class.
#include "VarnelPLC/VarnelPLCDTM.h"
#include "tests/system/SystemTest.h"

namespace {

using namespace testbed;
using Description = SystemTest;

_bstr_t GetDeviceType(IDtm* dtm) {
  const _bstr_t information = AskText(dtm, &IDtmInformation::GetInformation);
  return xml::GetXml(xml::SelectNode(ParseXml(information), L"//fdt:DtmDeviceType"));
}

TEST_F(Description, TheInformationNamesOneDeviceTypeThatOffersHart) {
  const _bstr_t information = AskText(dtm_->Get(), &IDtmInformation::GetInformation);
  const std::pair<const wchar_t*, const wchar_t*> expected[] = {
      {L"//FDTVersion/@*", L"1,2,1,0"},
      {L"//fdt:VersionInformation/@*",
       L"Varnel Hart Communication DTM,1.0.0.5,KORVANE S.A.,2023-10-26,"
       L"Varnel Communication,1.0.0.5,KORVANE S.A.,2023-10-26"},
      {L"//fdt:BusCategories//@*", L"036D1498-387B-11D4-86E1-00E0987270B9,HART,supported"},
      {L"//fdt:DtmDeviceType/@*", L"2B758494-53E4-4BAE-909E-0CCE776A58C8,1"},
      {L"//@dataSetID",
       L"107AF646-DDC4-4E48-B374-3E2CD9DF38B7,107AF646-DDC4-4E48-B374-3E2CD9DF38B7"},
  };
  for (const auto& [query, values] : expected) {
    EXPECT_EQ(Lookup(information, query), values) << query;
  }
}

TEST_F(Description, OnlyItsOwnDeviceTypeIsIdentified) {
  const auto identify = [&](const _bstr_t& deviceType) {
    return AskText(dtm_->Get(), &IDtmInformation2::GetDeviceIdentificationInformation, deviceType,
                   kHartProtocol);
  };
  const _bstr_t own = GetDeviceType(dtm_->Get());
  EXPECT_EQ(Lookup(identify(own), L"//DevId:DeviceIdentification//@*"),
            L"genericSupport,HART,2991");
  EXPECT_TEXT(identify(com::ReplaceFirst(own, L"Varnel Communication", L"Varnel Communication ")),
              L"");
}

TEST_F(Description, TheChannelsAreNamedByTheirPlaceAndAcceptHartChildren) {
  const std::pair<long, const wchar_t*> names[] = {{1, L"Dtm1/Rack 0 Slot 00 Channel 0"},
                                                   {80, L"Dtm1/Rack 0 Slot 09 Channel 7"},
                                                   {81, L"Dtm1/Rack 0 Slot 10 Channel 0"},
                                                   {192, L"Dtm1/Rack 0 Slot 23 Channel 7"}};
  for (const auto& [position, path] : names) {
    EXPECT_TEXT(AskText(dtm_->GetChannel(position), &IFdtChannel::GetChannelPath), path);
  }
  frame_->AddChild(L"Child", names[0].second, com::Make<ChildDtm>());
  EXPECT_TRUE(AskFlag(dtm_->GetChannel(1L), &IFdtChannelSubTopology::ValidateAddChild, L"Child"));
}

TEST_F(Description, ItsOnlyFunctionIsTheParameterView) {
  EXPECT_TRUE(com::Contains(GetFunctions(), L"fdtOfflineParameterize"));
  EXPECT_TEXT(AskText(dtm_->Get(), &IDtmActiveXInformation::GetActiveXProgId,
                      L"<FDT xmlns='x-schema:DTMFunctionCallSchema.xml'"
                      L" xmlns:func='x-schema:DTMFunctionsSchema.xml'>"
                      L"<FDTFunctionCall func:functionId='1'/></FDT>"),
              L"VarnelPLCGUI.ParameterView");
}

TEST_F(Description, TextsFollowTheLanguage) {
  const std::pair<long, const wchar_t*> texts[] = {{1046, L"Test Request (pt_br)"},
                                                   {1033, L"Test Request (en_US)"}};
  for (const auto& [language, text] : texts) {
    EXPECT_TRUE(Ask(&IDtm::SetLanguage, language));
    EXPECT_TEXT(AskText(dtm_->Get(), &IDTMBaseServices::TranslateText, L"FunctionName1"), text);
  }
  // A language without texts is refused, and the last one stays.
  EXPECT_FALSE(Ask(&IDtm::SetLanguage, 1031L));
  EXPECT_TEXT(AskText(dtm_->Get(), &IDTMBaseServices::TranslateText, L"FunctionName1"),
              texts[1].second);
}

TEST_F(Description, TheObjectIsADtmCoreThatKeepsTheLibraryLoaded) {
  EXPECT_TRUE(com::Query<IDTMCore>(dtm_->Get()));
  EXPECT_EQ(com::Query<IDispatch>(dtm_->Get()).Get(), dtm_->Get().Get());
  CLSID classId{};
  EXPECT_EQ(com::Query<IPersistStreamInit>(dtm_->Get())->GetClassID(&classId), S_OK);
  EXPECT_TEXT(com::GuidToText(classId), L"{D7ADD8A0-5500-49E4-9AD4-935A27EEE609}");

  EXPECT_EQ(CallEntryPoint(kDtmLibrary, "DllCanUnloadNow"), S_FALSE);
  dtm_->Release();
  EXPECT_EQ(CallEntryPoint(kDtmLibrary, "DllCanUnloadNow"), S_OK);
}

}  // namespace
