#include "fendral/Core/DTMProxy.h"
#include "fendral/Core/DtmDeviceList.h"
#include "fendral/Core/LinkedDTMListImpl.h"
#include "fendral/Documents/DTMParameterDocumentImpl.h"
#include "testbed/ChildDtm.h"
#include "tests/fendral/Expectations.h"
#include "tests/fendral/FakeDtm.h"
#include "tests/fendral/LogCapture.h"

namespace {

constexpr wchar_t kAddress7[] =
    L"<BusInformation><SlaveAddress slaveAddress='7'/></BusInformation>";

class LinkedDtmTest : public testing::Test {
 protected:
  void SetUp() override { list_.SetContainerServices(&services_); }

  com::Ptr<testbed::ChildDtm> AddChild(const _bstr_t& tag) {
    const auto child = com::Make<testbed::ChildDtm>(tag);
    services_.children.push_back(tag);
    services_.dtms[tag] = child;
    return child;
  }

  void Refresh() { list_.Refresh(L"Sys", L"Path", testbed::kHartProtocol); }

  FakeContainerServices services_;
  CLinkedDTMListImpl list_;
};

TEST_F(LinkedDtmTest, AProxyFetchesItsChildOnceAndOnlyWhenAsked) {
  AddChild(L"A")->Withhold(__uuidof(IDtmParameter));
  {
    const CDTMProxy unused(&services_, L"A");
    CDTMProxy unknown(&services_, L"B");
    CDTMProxy proxy(&services_, L"A");
    EXPECT_ERROR(unknown.LoadDTM(), ErrorCode::DtmNotInTopology);
    proxy.LoadDTM();
    CDTMParameterDocumentImpl document;
    EXPECT_ERROR(proxy.GetBusInformation(document), ErrorCode::InterfaceNotSupported);
  }
  EXPECT_EQ(services_.GetCalls(),
            (Calls{"GetDTMForSystemTag(B)", "GetDTMForSystemTag(A)", "ReleaseDTMForSystemTag(A)"}));
}

TEST_F(LinkedDtmTest, ListsTheReadableChildrenInTheFramesOrder) {
  const LogCapture log;
  AddChild(L"Z");
  AddChild(L"Mute")->Refuse("GetParameters", E_FAIL);
  AddChild(L"A");
  Refresh();
  Refresh();

  ASSERT_EQ(list_.GetCount(), 2);
  EXPECT_TEXT(list_.GetAt(0)->GetTag() + list_.GetAt(1)->GetTag(), L"ZA");
  EXPECT_TEXT(list_.GetAt(1)->GetDeviceTypeName(), L"Transmitter");
  EXPECT_ERROR(list_.GetAt(-1), ErrorCode::InvalidIndex);
  EXPECT_ERROR(list_.GetAt(2), ErrorCode::InvalidIndex);
  EXPECT_TRUE(log.Contains("Level: 1"));
  EXPECT_EQ(services_.CountCalls("ReleaseDTM"), services_.CountCalls("GetDTM"));
}

TEST_F(LinkedDtmTest, AnUnknownProtocolFailsOnlyWhereThereAreChildren) {
  list_.Refresh(L"Sys", L"Path", L"unknown");
  AddChild(L"A");
  Refresh();
  EXPECT_ERROR(list_.Refresh(L"Sys", L"Path", L"unknown"), ErrorCode::ProtocolNotSupported);
  EXPECT_EQ(list_.GetCount(), 0);
  EXPECT_ERROR(CLinkedDTMListImpl().Refresh({}, {}, {}), ErrorCode::NotInitialized);
}

TEST_F(LinkedDtmTest, KeepsTheOldAddressUntilTheChildReportsTheNewOne) {
  const auto child = AddChild(L"A");
  Refresh();
  const auto entry = list_.GetAt(0);
  const _bstr_t before = entry->GetBusAddress();

  EXPECT_ERROR(entry->SetBusAddress(L"no XML"), ErrorCode::InvalidXmlFormat);
  EXPECT_EQ(child->Count("SetParameters"), 0u);

  child->Refuse("SetParameters");
  EXPECT_ERROR(entry->SetBusAddress(kAddress7), ErrorCode::ParameterDocumentNotAccepted);

  child->Accept("SetParameters");
  child->On("GetParameters", [&, old = child->parameters](auto&) { child->parameters = old; });
  EXPECT_ERROR(entry->SetBusAddress(kAddress7), ErrorCode::ParameterDocumentNotAccepted);
  EXPECT_TEXT(entry->GetBusAddress(), before);

  child->On("GetParameters", {});
  entry->SetBusAddress(kAddress7);
  EXPECT_TRUE(com::Contains(entry->GetBusAddress(), L"slaveAddress='7'"));
  EXPECT_TRUE(com::Contains(child->parameters, L"Transmitter"));
}

TEST(DtmDeviceListTest, HasAnEntryForEachDeviceWithOrWithoutTheNamespace) {
  CDtmDeviceList list;
  for (const _bstr_t root : {L"<FDT>", L"<FDT xmlns='x-schema:DTMDeviceListSchema.xml'>"}) {
    list.SetXML(root + L"<DeviceList><Device/><Other/><Device/></DeviceList></FDT>");
    ASSERT_EQ(list.GetDevices().size(), 2u);
    xml::SetAttribute(list.GetDevices()[1]->GetNode(), L"changed", L"1");
    EXPECT_TRUE(com::Contains(list.GetXML(), L"changed="));
  }
  EXPECT_ERROR(list.SetXML(L"no XML"), ErrorCode::InvalidXmlFormat);
  EXPECT_TRUE(list.GetDevices().empty());
  EXPECT_ERROR(list.GetXML(), ErrorCode::NotInitialized);
  EXPECT_ERROR(list.AddDtmDevice(nullptr), ErrorCode::InvalidArgument);
}

}  // namespace
