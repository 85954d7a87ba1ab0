/*
 * Tests how a parameter document is filled from its owner and how it carries a document without
 * one. The fixture is the owner: it answers with a fake DTM, a device type, a channel dictionary
 * and a modified flag. Tests change these fields and call GetParameters, which fills the document
 * from them again. Channel and Dictionary implement a few COM methods and answer E_NOTIMPL to the
 * rest.
 */
#include "fendral/Documents/DTMParameterDocumentImpl.h"
#include "fendral/HART/SlaveAddressInfo.h"
#include "platform/com/Dual.h"
#include "platform/com/Object.h"
#include "platform/idl/Satellite.h"
#include "tests/fendral/Documents/Outline.h"
#include "tests/fendral/Expectations.h"
#include "tests/fendral/FakeDtm.h"

namespace {

// The busCategory values reach the channel's information in the document, but the name x does not.
constexpr wchar_t kProtocols[] =
    LR"(<fdt:BusCategories xmlns:fdt='x-schema:FDTDataTypesSchema.xml'>
    <fdt:BusCategory busCategory='1' busCategoryName='x'/><fdt:BusCategory busCategory='2'/>
    </fdt:BusCategories>)";

class Channel : public com::Object<com::Dual<IFdtChannel>, com::Dual<IChannelConfiguration>> {
 public:
  Channel(const _bstr_t& id, long flags = 0, const _bstr_t& protocols = {})
      : id_(id), flags_(flags), protocols_(protocols) {}

  // The document takes the last part of this path as the reference, so plant/dtm/A appears as
  // idref=A.
  STDMETHODIMP GetChannelPath(BSTR* path) override {
    *path = com::ToBstr(L"plant/dtm/" + id_);
    return S_OK;
  }
  STDMETHODIMP GetInterfaceFlags(long* flags) override {
    *flags = flags_;
    return S_OK;
  }
  STDMETHODIMP GetSupportedProtocolsXML(BSTR* protocols) override {
    // A channel without protocols fails this call. With flags 0 as well, it is still listed, as a
    // bare reference without channel information.
    if (com::IsEmpty(protocols_)) {
      return E_FAIL;
    }
    *protocols = com::ToBstr(protocols_);
    return S_OK;
  }

  STDMETHODIMP GetChannelParameters(BSTR, BSTR, BSTR*) override { return E_NOTIMPL; }
  STDMETHODIMP SetChannelParameters(BSTR, BSTR, BSTR, VARIANT_BOOL*) override { return E_NOTIMPL; }
  STDMETHODIMP SetParameterXML(BSTR) override { return E_NOTIMPL; }
  STDMETHODIMP GetParameterXML(BSTR*) override { return E_NOTIMPL; }
  STDMETHODIMP IsChannelProtected(VARIANT_BOOL*) override { return E_NOTIMPL; }
  STDMETHODIMP GetChannelId(BSTR*) override { return E_NOTIMPL; }
  STDMETHODIMP SetChannelId(BSTR) override { return E_NOTIMPL; }
  STDMETHODIMP GetChannelTag(BSTR*) override { return E_NOTIMPL; }
  STDMETHODIMP SetChannelTag(BSTR) override { return E_NOTIMPL; }
  STDMETHODIMP AddSupportedProtocol(BSTR, BSTR) override { return E_NOTIMPL; }
  STDMETHODIMP Reserved1(BSTR, BSTR, BSTR, BSTR, BSTR) override { return E_NOTIMPL; }
  STDMETHODIMP Reserved2(BSTR, BSTR) override { return E_NOTIMPL; }

 private:
  const _bstr_t id_;
  const long flags_;
  const _bstr_t protocols_;
};

struct Dictionary : com::Object<com::Dual<IFdtChannelCollection>> {
  // Keys count from 1, so key 1 gives channels[0]. Detach passes the reference on to the caller. A
  // null entry is answered with S_OK and a null channel, which the filling has to skip.
  STDMETHODIMP get_Item(VARIANT* key, IFdtChannel** channel) override {
    *channel = com::Ptr<IFdtChannel>(channels.at(V_I4(key) - 1)).Detach();
    return S_OK;
  }
  STDMETHODIMP get_Count(long* count) override {
    *count = channels.size();
    return S_OK;
  }
  STDMETHODIMP get__NewEnum(IUnknown**) override { return E_NOTIMPL; }

  std::vector<com::Ptr<Channel>> channels;
};

struct ParameterDocument : testing::Test, IParameterDocumentOwner {
  ParameterDocument() { document.Initialize(this); }

  IDTMStatus& GetStatus() override { return dtm; }
  IDTMBaseCallback& GetCallback() override { return dtm; }
  CDeviceType& GetDeviceType() override { return deviceType; }
  com::Ptr<IFdtChannelCollection> GetChannelDictionary() override { return dictionary; }
  bool IsDataSetModified() override { return modified; }

  std::string OutlineOfDevice() {
    return Outline(xml::SelectNode(LoadXml(document.GetParameters()), L"//DtmDevice"));
  }

  FakeDtm dtm;
  CDeviceType deviceType{DeviceTypeXml(L"subDeviceType='s'>"), nullptr};
  const com::Ptr<Dictionary> dictionary = com::Make<Dictionary>();
  bool modified = true;
  // Declared last, so it is destroyed before the DTM, device type and dictionary that it reaches
  // through its owner.
  CDTMParameterDocumentImpl document;
};

TEST_F(ParameterDocument, EveryFillShowsTheCurrentState) {
  EXPECT_EQ(Outline(document.GetXML()),
            "FDT fdt:storageState=persistent fdt:dataSetState=default("
            "fdt:DtmDeviceType,DtmDevice fdt:tag=)");
  // The tag contains the literal characters &amp;, which must come back unchanged. That works only
  // if the tag is escaped exactly once.
  dtm.callbackTag = L"'\"<&amp;>";
  dictionary->channels = {com::Make<Channel>(L"A")};
  EXPECT_EQ(Outline(document.GetParameters()),
            "FDT fdt:storageState=transient fdt:dataSetState=default("
            "fdt:DtmDeviceType subDeviceType=s,"
            "DtmDevice fdt:tag='\"<&amp;>(fdt:ChannelReferences(fdt:ChannelReference idref=A)))");

  dtm.callbackTag = L"T";
  dtm.fdtVersion = FdtVersionNumber::Fdt121;
  dtm.dataSetState = DataSetState::AllDataLoaded;
  modified = false;
  // The references written by the earlier fill have to disappear again, since an empty dictionary
  // gives no list at all.
  dictionary->channels.clear();
  document.GetParameters();
  dtm.modifiedInDevice = true;
  EXPECT_EQ(Outline(document.GetParameters()),
            "FDT fdt:storageState=persistent fdt:dataSetState=allDataLoaded fdt:modifiedInDevice=1("
            "fdt:DtmDeviceType subDeviceType=s,DtmDevice fdt:tag=T)");
  // Three calls of GetParameters make three callbacks. The GetXML at the start is not among them,
  // because it returns the document without filling it.
  EXPECT_EQ(dtm.CountCalls("Callback_FillParameterDocument"), 3);
  EXPECT_TRUE(document.GetModifiedInDevice());
}

TEST_F(ParameterDocument, ListsTheProtocolsAndModesOfEachChannel) {
  // Flags 5 has two bits set and gives two modes, while flags 2 has one and gives moduleSlot. The
  // null entry leaves no trace. The text of C is XML without categories, so C keeps its mode but
  // gets no category list.
  dictionary->channels = {
      com::Make<Channel>(L"A", 5, kProtocols), nullptr, com::Make<Channel>(L"B", 2, kProtocols),
      com::Make<Channel>(L"C", 2, L"<none/>"), com::Make<Channel>(L"D", 2, kProtocols)};
  const std::string categories =
      "fdt:BusCategories(fdt:BusCategory busCategory=1,fdt:BusCategory busCategory=2),";
  const std::string slot = "fdt:ChannelModes(fdt:ChannelMode channelMode=moduleSlot)";
  const auto reference = [](const std::string& id, const std::string& information) {
    return "fdt:ChannelReference idref=" + id + "(fdt:ChannelInformation(" + information + "))";
  };
  EXPECT_EQ(
      OutlineOfDevice(),
      "DtmDevice fdt:tag=DeviceTag(fdt:ChannelReferences(" +
          reference("A", categories + "fdt:ChannelModes(fdt:ChannelMode channelMode=communication,"
                                      "fdt:ChannelMode channelMode=processValue)") +
          ',' + reference("B", categories + slot) + ',' + reference("C", slot) + ',' +
          reference("D", categories + slot) + "))");

  dictionary->channels = {com::Make<Channel>(L"A", 1, L"no XML")};
  EXPECT_ERROR(document.GetParameters(), ErrorCode::InvalidXmlFormat);
}

TEST_F(ParameterDocument, LeavesOutExactlyTheChannelsOfTheInternalTopology) {
  document.LoadTemplate(FdtDocument(L"DTMParameter",
                                    LR"(><DtmDevice>
      <InternalTopology><fdt:ChannelReference idref='B'/></InternalTopology></DtmDevice>)"));
  // Pasted into a query between quotes, the second id would also match B and be left out by
  // mistake. It has to be compared as plain text, so it stays in the list while B, already in the
  // internal topology, does not.
  dictionary->channels = {com::Make<Channel>(L"B"), com::Make<Channel>(L"x' or @idref='B")};
  EXPECT_EQ(OutlineOfDevice(),
            "DtmDevice(fdt:ChannelReferences(fdt:ChannelReference idref=x' or @idref='B),"
            "InternalTopology(fdt:ChannelReference idref=B))");
}

TEST_F(ParameterDocument, HoldsOneDeviceTypeWhateverPrefixTheFrameGaveIt) {
  for (const wchar_t* text : {L"<t:DtmDeviceType xmlns:t='x-schema:FDTDataTypesSchema.xml'/>",
                              L"<DtmDeviceType xmlns='x-schema:FDTDataTypesSchema.xml'/>"}) {
    deviceType.LoadFromXML(text);
    // The first fill puts the device type in, and the second has to recognise it and replace it. A
    // search by the literal prefix fdt would miss t:DtmDeviceType and leave two elements.
    document.GetParameters();
    const xml::Document filled = LoadXml(document.GetParameters(), FdtNamespaces());
    EXPECT_EQ(xml::SelectNodes(filled, L"/FDT/fdt:DtmDeviceType").size(), 1u) << Outline(text);
  }
}

TEST_F(ParameterDocument, OnlyTheDtmsOwnTemplateIsTranslated) {
  const _bstr_t text = FdtDocument(L"DTMParameter", L"><DtmDevice fdt:tag='{key}'/>");
  // With an owner the text in braces is looked up as a key, which here gives ##key. Without one,
  // as for the document of a child, it stays as it is.
  document.Initialize(this, text);
  EXPECT_TEXT(document.GetTag(), L"##key");
  document.Initialize(nullptr, text);
  EXPECT_TEXT(document.GetTag(), L"{key}");
}

TEST_F(ParameterDocument, CarriesAChildsDocumentAndReplacesItsAddress) {
  document.Initialize(nullptr, FdtDocument(L"DTMParameter",
                                           LR"(fdt:dataSetState='validModified'>
      <DtmDevice fdt:tag='child'><fdt:ChannelReferences/><ExportedVariables/>
      <BusInformation><SlaveAddress slaveAddress='1'/></BusInformation></DtmDevice>)"));
  EXPECT_TEXT(document.GetTag(), L"child");
  EXPECT_EQ(document.GetDataSetState(), DataSetState::ValidModified);
  EXPECT_FALSE(document.GetModifiedInDevice());
  EXPECT_TRUE(document.HasExportedVariables());

  CSlaveAddressInfo wanted;
  CSlaveAddressInfo reported;
  wanted.Parse(L"<BusInformation><SlaveAddress slaveAddress='2'/></BusInformation>");
  // The new address takes the place of the old one but not its position: it goes straight after
  // the channel references, ahead of ExportedVariables. With no owner, GetParameters leaves the
  // child's tag and its empty channel references alone.
  document.SetBusInformation(wanted);
  document.WriteTo(reported);
  EXPECT_TRUE(reported.Compare(wanted));
  EXPECT_EQ(OutlineOfDevice(),
            "DtmDevice fdt:tag=child(fdt:ChannelReferences,"
            "BusInformation(SlaveAddress slaveAddress=2),ExportedVariables)");
}

}  // namespace
