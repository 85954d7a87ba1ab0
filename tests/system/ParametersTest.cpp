#include "tests/system/SystemTest.h"

namespace {

using namespace testbed;

constexpr HRESULT kItemNotFound = 0x80040000 + 524;

// A text as the stream holds it.
std::string Stored(std::wstring_view text) {
  const std::uint32_t size = text.size() * sizeof(wchar_t);
  return std::string(reinterpret_cast<const char*>(&size), sizeof size)
      .append(reinterpret_cast<const char*>(text.data()), size);
}

class Parameters : public SystemTest {
 protected:
  // The editable ones: the tag, the address, the port and the redundant pair.
  std::wstring Read(const wchar_t* attribute) {
    return Lookup(dtm_->GetItem(L"CompleteDataSet"), _bstr_t(L"//*[@enabled='1']/@") + attribute);
  }
  std::wstring Values() { return Read(L"value"); }
  std::wstring Modified() { return Read(L"modified"); }

  void SetTagAsFrame(const wchar_t* tag) {
    const xml::Document document =
        ParseXml(AskText(dtm_->Get(), &IDtmParameter::GetParameters, L"FDT"));
    xml::SetValue(xml::SelectNode(document, L"//DtmDevice/@fdt:tag"), tag);
    EXPECT_TRUE(Ask(&IDtmParameter::SetParameters, L"FDT", xml::GetXml(document)));
  }

  static constexpr wchar_t kDefaults[] = L"Varnel Communication,192.168.0.1,1234,,";
};

TEST_F(Parameters, TheViewGetsFiveControlsAndSevenValues) {
  const _bstr_t layout = dtm_->GetItem(L"LayoutDescription");
  EXPECT_EQ(Lookup(layout, L"//GenericView/*/@tag"),
            L"deviceTag,IPAddress,PortNumber,deviceName,deviceManufacturerId");
  EXPECT_EQ(Lookup(layout, L"//*[@enabled='0']/@label"), L"Tag");

  dtm_->SetItem(L"deviceName", L"ignored");
  const _bstr_t values = dtm_->GetItem(L"CompleteDataSet");
  EXPECT_EQ(Lookup(values, L"//@tag"),
            L"deviceTag,deviceName,deviceManufacturerId,IPAddress,PortNumber,IPAddressPrimary,"
            L"IPAddressSecondary");
  EXPECT_EQ(Lookup(values, L"//*[@enabled='0']/@value"),
            L"Varnel Hart Communication DTM,KORVANE S.A.");
  EXPECT_EQ(Values(), kDefaults);
}

TEST_F(Parameters, AnEditIsPendingUntilItIsAppliedOrDropped) {
  const auto edit = [&] { Ask(&IDTMBaseServices::SetItem, L"PortNumber", _variant_t(502L)); };
  edit();
  EXPECT_EQ(Values(), L"Varnel Communication,192.168.0.1,502,,");
  EXPECT_EQ(Modified(), L"0,0,1,0,0");
  dtm_->SetItem(L"CancelChanges");
  EXPECT_EQ(Values(), kDefaults);
  edit();
  dtm_->GetItem(L"LayoutDescription");
  EXPECT_EQ(Values(), kDefaults);

  edit();
  dtm_->SetItem(L"ApplyChanges");
  dtm_->SetItem(L"CancelChanges");
  EXPECT_EQ(Values(), L"Varnel Communication,192.168.0.1,502,,");
  EXPECT_EQ(Modified(), L"0,0,0,0,0");
  EXPECT_EQ(GetInfo(L"dataSetState"), L"validModified");
}

TEST_F(Parameters, ApplyingLeavesAloneWhatWasNotEdited) {
  dtm_->SetItem(L"ApplyChanges");
  EXPECT_EQ(Values(), kDefaults);
  EXPECT_EQ(GetInfo(L"dataSetState"), L"default");

  dtm_->GetItem(L"LayoutDescription");
  SetTagAsFrame(L"PLC-7");
  dtm_->SetItem(L"ApplyChanges");
  EXPECT_EQ(GetInfo(L"tag"), L"PLC-7");
}

TEST_F(Parameters, OtherItemsAreNotFound) {
  _variant_t value;
  EXPECT_COM_ERROR(Tell(dtm_->Get(), &IDTMBaseServices::GetItem, L"deviceTag", &value),
                   kItemNotFound);
  for (const wchar_t* name : {L"CompleteDataSet", L"portnumber"}) {
    EXPECT_COM_ERROR(Ask(&IDTMBaseServices::SetItem, name, _variant_t(L"1")), kItemNotFound);
  }
}

TEST_F(Parameters, TheDataSetKeepsTagAddressAndPortOnly) {
  SetTagAsFrame(L"PLC-7");
  dtm_->SetItem(L"IPAddressPrimary", L"127.0.0.3");
  dtm_->SetAddress(L"127.0.0.2", L"502");
  const DataSet saved = dtm_->Save();
  EXPECT_TRUE(saved.ends_with(Stored(L"PLC-7") + Stored(L"127.0.0.2") + Stored(L"502")));

  dtm_.emplace(frame_);
  dtm_->Load(saved);
  dtm_->Config();
  EXPECT_EQ(Values(), L"PLC-7,127.0.0.2,502,,");
  EXPECT_EQ(com::Query<IPersistStreamInit>(dtm_->Get())->IsDirty(), S_FALSE);
}

TEST_F(Parameters, ANewDataSetCanFollowAFailedLoad) {
  const DataSet fresh = dtm_->Save();
  dtm_.emplace(frame_);
  EXPECT_THROW(dtm_->Load(fresh.substr(0, fresh.size() - 1)), std::runtime_error);
  dtm_->InitNew();
  dtm_->Config();

  EXPECT_TRUE(dtm_->Save() == fresh);
  EXPECT_TRUE(dtm_->GetChannel(ControllerDtm::kChannelCount));
  EXPECT_THROW(dtm_->GetChannel(ControllerDtm::kChannelCount + 1), std::runtime_error);
  EXPECT_EQ(Lookup(GetFunctions(), L"//@functionId"), L"1");
}

}  // namespace
