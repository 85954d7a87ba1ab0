/*
 * Checks how a channel keeps its id, tag, protocols and parameter document, and which changes it
 * refuses. Documents go in through SetParameterXML or SetChannelParameters, while single
 * properties such as the tag are also read straight from the repository of the data set.
 * SetChannelParameters depends on the state, the lock on the data set and the device, and signals
 * a save or an error. RefusingValidation takes a predicate that returns true for the documents to
 * refuse.
 */
#include "fendral/Xml/XMLUtilities.h"
#include "tests/fendral/Channels/ChannelFixture.h"
#include "tests/fendral/RefusingValidation.h"

namespace {

constexpr auto kNotInitialized = static_cast<HRESULT>(0x80040210);
constexpr auto kProtected = static_cast<HRESULT>(0x80040241);
constexpr auto kInvalidXml = static_cast<HRESULT>(0x8004020E);

_bstr_t Read(const _bstr_t& document, const wchar_t* query) {
  return CXMLUtilities::GetNodeValue(LoadXml(document), query);
}

// The element is OwnChannel, so a query shows whether GetChannelParameters returned this document
// or one made with FDTBasicChannel. The pieces are inserted as they are and have to be valid
// inside XML attributes.
_bstr_t Parameters(const _bstr_t& id, const _bstr_t& tag, const _bstr_t& more = L"") {
  return L"<FDT xmlns='x-schema:Own.xml' xmlns:fdt='x-schema:FDTDataTypesSchema.xml'>"
         L"<OwnChannel fdt:id='" +
         id + L"' fdt:tag='" + tag + L"' " + more + L"/></FDT>";
}

class ChannelParametersTest : public ChannelFixture {
 protected:
  // Reads the repository directly, past the channel, and only for the id Ch 1. A property that was
  // not stored throws.
  _bstr_t Stored(const _bstr_t& name) {
    return dtm_.persistence.GetRepository().GetValue(L"ChannelProperty::Ch 1::" + name);
  }
};

// While it lives, the process-wide loader has a schema cache, as it has once a frame named its
// schema folder.
class SchemaCache {
 public:
  SchemaCache() { GetXmlLoader()->SetSchemaCache(xml::CreateSchemaCache()); }
  SchemaCache(const SchemaCache&) = delete;
  ~SchemaCache() { GetXmlLoader()->ReleaseSchemaCache(); }
};

TEST_F(ChannelParametersTest, AChannelWithoutIdOrProtocolsSaysSo) {
  MakeChannel(ChannelMode::kCommunication);
  EXPECT_EQ(channel_->SetParameterXML(Parameters(L"", L"tag")), kNotInitialized);
  for (const auto method : {&CChannel::GetParameterXML, &CChannel::GetSupportedProtocolsXML}) {
    // The pointer is not null to begin with, so the null afterwards must have been written. hart_
    // still owns the text.
    BSTR text = hart_;
    EXPECT_EQ(std::invoke(method, *channel_, &text), kNotInitialized);
    EXPECT_EQ(text, nullptr);
  }
  EXPECT_TEXT(Text(&CChannel::GetSupportedProtocols), L"");
  EXPECT_EQ(log_.Text(), "");

  // The tag lives in the repository under the channel id, so without an id the item is missing:
  // the caller gets an empty text and the log the reason.
  EXPECT_TEXT(Text(&CChannel::GetChannelTag), L"");
  EXPECT_TRUE(log_.Contains(LogLevel::Error, "C++ Exception\nCRepository: Item not found"));
}

TEST_F(ChannelParametersTest, TheIdIsSetOnceAndTheTagLivesInTheDataSet) {
  EXPECT_TEXT(Stored(L"tag"), L"CHANNEL_TAG");
  channel_->SetChannelTag(_bstr_t(L"a/b"));
  // The same id again is accepted without a word, a different one is ignored with a warning, and
  // the path and properties below still use Ch 1.
  channel_->SetChannelId(_bstr_t(L"Ch 1"));
  EXPECT_EQ(log_.Text(), "");
  channel_->SetChannelId(_bstr_t(L"Ch 2"));
  EXPECT_TRUE(log_.Contains(LogLevel::Warning, "Channel ID ignored. Already set!\nCh 2"));

  EXPECT_TEXT(Text(&CChannel::GetChannelPath), L"SystemTag/Ch 1");
  EXPECT_TEXT(Stored(L"tag"), L"a/b");
  const _bstr_t document = Text(&CChannel::GetParameterXML);
  EXPECT_TEXT(Read(document, L"/FDT/FDTBasicChannel/@fdt:id"), L"Ch 1");
  EXPECT_TEXT(Read(document, L"/FDT/FDTBasicChannel/@fdt:tag"), L"a/b");
}

TEST_F(ChannelParametersTest, TheProtocolsDocumentIsValidatedOnceForAllChannels) {
  const SchemaCache schemas;
  int validations = 0;
  const RefusingValidation refusal([&](const _bstr_t& text) {
    ++validations;
    return com::Contains(text, L"Bad");
  });
  // The second channel has the same protocols and so the same document, for which the first result
  // is reused: two calls, one validation.
  Text(&CChannel::GetSupportedProtocolsXML);
  MakeHartChannel();
  const _bstr_t document = Text(&CChannel::GetSupportedProtocolsXML);
  EXPECT_EQ(validations, 1);
  EXPECT_TEXT(Read(document, L"/FDT/fdt:BusCategories/fdt:BusCategory/@busCategory"), hart_);
  EXPECT_TEXT(Read(document, L"//fdt:BusCategory/*/@communicationType"), L"supported");

  // A new protocol changes the document, so it is validated anew. The refusal is logged but the
  // text is still returned, whereas GetChannelParameters below gives an empty text.
  channel_->AddSupportedProtocol(_bstr_t(L"Bad"), _bstr_t(L"\"R&D\""));
  EXPECT_TEXT(
      Read(Text(&CChannel::GetSupportedProtocolsXML), L"//*[@busCategory='Bad']/@busCategoryName"),
      L"\"R&D\"");
  EXPECT_TRUE(log_.Contains(LogLevel::Error, "-->CChannel::GetSupportedProtocolsXML"));
  EXPECT_TEXT(Text(&CChannel::GetChannelParameters, L"", hart_), L"");
}

// A validation without schemas checks nothing, so its result is not kept: each call warns again.
TEST_F(ChannelParametersTest, WithoutSchemasEveryCallValidatesTheProtocolsAgain) {
  int validations = 0;
  const RefusingValidation refusal([&](const _bstr_t&) {
    ++validations;
    return false;
  });
  const auto expectValidations = [&](int count) {
    EXPECT_EQ(validations, count);
    EXPECT_EQ(log_.Count("Level: 2\nCXMLLoaderImpl::LoadFromString ("), count);
    EXPECT_EQ(log_.Count("XML validation not possible. Schema cache is not available yet!"), count);
  };
  Text(&CChannel::GetSupportedProtocolsXML);
  Text(&CChannel::GetSupportedProtocolsXML);
  MakeHartChannel();
  Text(&CChannel::GetSupportedProtocolsXML);
  expectValidations(3);
  // The check of a protocol validates the document and then parses it with validation.
  Text(&CChannel::GetChannelParameters, L"", hart_);
  expectValidations(5);
}

TEST_F(ChannelParametersTest, ParametersComeFromTheDeviceTheChannelOrTheTemplate) {
  const auto get = [&](const _bstr_t& protocol) {
    return Text(&CChannel::GetChannelParameters, L"", protocol);
  };
  EXPECT_EQ(channel_->SetParameterXML(Parameters(L"other id", L"tag")), S_OK);
  EXPECT_TEXT(Read(get(hart_), L"//OwnChannel/@fdt:id"), L"Ch 1");
  // An answer of the device goes before the channel's document, even for a protocol the channel
  // lacks, and need not be XML. The answer unSupported is turned into an empty text.
  dtm_.ownParameters = L"the device's";
  EXPECT_TEXT(get(L"Foreign"), L"the device's");
  dtm_.ownParameters = L"unSupported";
  EXPECT_TEXT(get(hart_), L"");
  EXPECT_FALSE(log_.Contains("Did you forget"));

  dtm_.ownParameters = L"";
  // With no answer from the device and no protocol of that name, the result is a document with the
  // channel's id and tag, and a warning.
  EXPECT_TEXT(Read(get(L"Foreign"), L"//FDTBasicChannel[@fdt:id='Ch 1']/@fdt:tag"), L"tag");
  EXPECT_TRUE(log_.Contains(LogLevel::Warning, "AddSupportedProtocol()?\nForeign"));
}

TEST_F(ChannelParametersTest, NewParametersAreStoredAndSavedUnderTheLock) {
  EXPECT_TRUE(Flag(&CChannel::SetChannelParameters, L"", hart_, Parameters(L"Ch 1", L"new")));

  const Calls calls = dtm_.GetCalls();
  EXPECT_EQ(calls.front(), "LockDataSet");
  EXPECT_EQ(calls.at(1), "SignalSaveRequest");
  EXPECT_EQ(calls.back(), "UnlockDataSet");
  // GetParameterXML answers with an FDTBasicChannel element although the document that was set has
  // OwnChannel, so the tag must have been carried over.
  EXPECT_TEXT(Read(Text(&CChannel::GetParameterXML), L"//FDTBasicChannel/@fdt:tag"), L"new");
}

TEST_F(ChannelParametersTest, RefusedParametersChangeNothingAndReachTheUser) {
  const auto expectRefusal = [&](const char* logged, const _bstr_t& protocol, const _bstr_t& text) {
    SCOPED_TRACE(logged);
    const LogCapture log;
    EXPECT_FALSE(Flag(&CChannel::SetChannelParameters, L"", protocol, text));
    EXPECT_TRUE(log.Contains(LogLevel::Error, logged));
    EXPECT_EQ(dtm_.TakeCalls().back(), "SignalError(Channel parameters not accepted)");
    EXPECT_FALSE(dtm_.persistence.IsDataSetLocked());
    EXPECT_TEXT(Stored(L"tag"), L"CHANNEL_TAG");
  };
  const _bstr_t good = Parameters(L"Ch 1", L"new");
  const RefusingValidation refusal([](auto& text) { return com::Contains(text, L"invalid"); });

  expectRefusal("Invalid XML format", hart_, Parameters(L"Ch 1", L"invalid"));
  // Differs from the channel's id only in case, and ids are compared exactly.
  expectRefusal("Invalid XML format", hart_, Parameters(L"ch 1", L"new"));
  expectRefusal("invalid character\na/b", hart_, Parameters(L"Ch 1", L"a/b"));
  expectRefusal("not supported\nForeign", L"Foreign", good);
  MakeHartChannel(ChannelMode::kProcessValue);
  expectRefusal("Input format is not valid", hart_,
                Parameters(L"Ch 1", L"new", L"protectedByChannelAssignment='yes'"));
  // From here the causes add up: the lock is refused while the device still disagrees, and the
  // state refuses while both hold. Each new cause has to show in the log.
  dtm_.agrees = false;
  expectRefusal("not accepted\nCh 1", hart_, good);
  dtm_.grantsLock = false;
  expectRefusal("DataSet cannot be locked", hart_, good);
  dtm_.refusedOperations = {DtmOperation::FdtChannel};
  expectRefusal("rejected by the state machine", hart_, good);
}

TEST_F(ChannelParametersTest, OnlyAProcessValueChannelCanBeProtected) {
  const _bstr_t assigned =
      Parameters(L"Ch 1", L"tag", L"protectedByChannelAssignment='true' frameApplicationTag='F'");
  EXPECT_EQ(channel_->SetParameterXML(assigned), S_OK);
  // A communication channel accepts the document and gives the attribute back, but neither becomes
  // protected nor stores the attribute as a property.
  EXPECT_FALSE(Flag(&CChannel::IsChannelProtected));
  EXPECT_THROW(Stored(L"frameApplicationTag"), std::runtime_error);
  EXPECT_EQ(channel_->SetParameterXML(Parameters(L"Ch 1", L"a/b")), kInvalidXml);
  EXPECT_TEXT(Read(Text(&CChannel::GetParameterXML), L"//@frameApplicationTag"), L"F");

  MakeHartChannel(ChannelMode::kProcessValue);
  EXPECT_TEXT(Read(Text(&CChannel::GetParameterXML), L"//@fdt:tag"), L"CHANNEL_TAG");
  EXPECT_EQ(channel_->SetParameterXML(assigned), S_OK);
  EXPECT_TRUE(Flag(&CChannel::IsChannelProtected));
  // Once protected, the channel refuses even the document it has just accepted.
  EXPECT_EQ(channel_->SetParameterXML(assigned), kProtected);
  EXPECT_TEXT(Stored(L"frameApplicationTag"), L"F");
  EXPECT_TEXT(Read(Text(&CChannel::GetParameterXML), L"//@protectedByChannelAssignment"), L"1");

  // The frame, which set the protection, is the one that can lift it.
  EXPECT_TRUE(Flag(&CChannel::SetChannelParameters, L"", hart_,
                   Parameters(L"Ch 1", L"tag", L"protectedByChannelAssignment='0'")));
  EXPECT_FALSE(Flag(&CChannel::IsChannelProtected));
}

}  // namespace
