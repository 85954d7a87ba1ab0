/*
 * Checks how HART requests are read from XML and how responses are written to it. A request is
 * loaded into a CHartXMLExtractor, which must happen before any query, and is then read by path or
 * through getters. Responses from the CHartXMLBuilder functions are parsed again and compared
 * value by value, so the tests do not depend on their exact text.
 */
#include "fendral/HART/HartXMLBuilder.h"
#include "fendral/HART/HartXMLExtractor.h"
#include "fendral/Xml/XMLLoader.h"
#include "tests/fendral/Expectations.h"

namespace {

using namespace CHartXMLBuilder;

// Wraps a fragment in an FDT element that makes the HART schema the default namespace and binds
// the prefix fdt, so a test writes only the inner elements. Content that is not well formed makes
// this function throw.
CHartXMLExtractor Load(const _bstr_t& content) {
  CHartXMLExtractor request;
  request.LoadXML(
      L"<FDT xmlns='x-schema:FDTHARTCommunicationSchema.xml' "
      L"xmlns:fdt='x-schema:FDTDataTypesSchema.xml'>" +
      content + L"</FDT>");
  return request;
}

// Each pair holds a query relative to the root element and the text it must give. An empty text
// means that the query finds no value.
void ExpectValues(const _bstr_t& response,
                  std::initializer_list<std::pair<const wchar_t*, const wchar_t*>> values) {
  const xml::Element root = xml::GetRoot(LoadXml(response, FdtNamespaces()));
  EXPECT_TEXT(xml::GetNamespace(root), L"x-schema:FDTHARTCommunicationSchema.xml");
  for (const auto& [query, value] : values) {
    EXPECT_TEXT(CXMLUtilities::GetNodeValue(root, query), value) << query;
  }
}

TEST(HartXmlTest, ReadsARequest) {
  const CHartXMLExtractor request = Load(
      L"<DataExchangeRequest commandNumber='255' communicationReference='first'>"
      L"<fdt:CommunicationData byteArray='0AFF' communicationReference='second'/>"
      L"</DataExchangeRequest>");
  EXPECT_TRUE(request.Contains(L"//fdt:CommunicationData"));
  EXPECT_FALSE(request.Contains(L"//ShortAddress"));
  EXPECT_EQ(request.GetCommandNumber(), 255);
  // Both elements carry this attribute, and the first in document order wins.
  EXPECT_TEXT(request.GetCommunicationReference(), L"first");
  EXPECT_TEXT(request.GetByteArray(), L"0AFF");

  const CHartXMLExtractor connect = Load(L"<ShortAddress shortAddress='010'/>");
  // The leading zero does not make the number octal: '010' is 10, not 8.
  EXPECT_EQ(connect.GetShortAddress(), 10);
  EXPECT_TEXT(connect.GetByteArray(), L"");
  // A missing command number is an error whose message is the failed query, while a missing byte
  // array just reads as empty.
  EXPECT_ERROR(connect.GetCommandNumber(), ErrorCode::MissingAttribute);
  EXPECT_TEXT(ThrownBy([&] { connect.GetCommandNumber(); }).GetMessage(), L"//@commandNumber");
}

// A transaction sends its data only when this answers true.
TEST(HartXmlTest, TellsADataExchangeFromOtherRequests) {
  constexpr wchar_t kHart[] = L"'x-schema:FDTHARTCommunicationSchema.xml'";
  // The namespace counts by its URI and not by its prefix, and a document without any namespace is
  // accepted too. The right element name in a foreign namespace, or below a root other than FDT,
  // is not enough.
  const struct {
    _bstr_t request;
    bool isDataExchange;
  } cases[] = {
      {L"<FDT xmlns=" + _bstr_t(kHart) + L"><DataExchangeRequest/></FDT>", true},
      {L"<h:FDT xmlns:h=" + _bstr_t(kHart) + L"><h:DataExchangeRequest/></h:FDT>", true},
      {L"<FDT><DataExchangeRequest/></FDT>", true},
      {L"<FDT xmlns=" + _bstr_t(kHart) + L"><ConnectRequest/></FDT>", false},
      {L"<FDT xmlns=" + _bstr_t(kHart) +
           L"><o:DataExchangeRequest xmlns:o='x-schema:Other.xml'/></FDT>",
       false},
      {L"<Other><DataExchangeRequest/></Other>", false},
  };
  for (const auto& [request, isDataExchange] : cases) {
    CHartXMLExtractor extractor;
    extractor.LoadXML(request);
    EXPECT_EQ(extractor.IsDataExchangeRequest(), isDataExchange) << com::Narrow(request);
  }
}

TEST(HartXmlTest, RefusesWhatIsNoRequestOrNoByte) {
  EXPECT_ERROR(CHartXMLExtractor().GetByteArray(), ErrorCode::NotInitialized);
  const CBaseException unloaded = ThrownBy([] { CHartXMLExtractor().IsDataExchangeRequest(); });
  EXPECT_EQ(unloaded.GetErrorCode(), ErrorCode::NotInitialized);
  // The error names Contains because IsDataExchangeRequest gets its answer through it.
  EXPECT_TRUE(com::StartsWith(unloaded.GetLocation(), L"CHartXMLExtractor::Contains"));
  EXPECT_TRUE(
      com::StartsWith(ThrownBy([] { Load(L"<"); }).GetLocation(), L"CHartXMLExtractor::LoadXML"));
  // 256 and -1 lie just outside a byte. The others must not be rounded, cut short or read in
  // another notation: after parsing, "&amp;H10" is the text &H10.
  for (const _bstr_t number : {L"256", L"-1", L"", L"1.5", L"1,5", L"1e1", L"&amp;H10", L"1 2"}) {
    EXPECT_THROW(Load(L"<R commandNumber='" + number + L"'/>").GetCommandNumber(), _com_error)
        << com::Narrow(number);
  }
}

TEST(HartXmlTest, WritesTheResponses) {
  // The tag has to survive the round trip unchanged, so quotes, angle brackets and ampersands must
  // be escaped and the percent sign must stay plain text.
  ExpectValues(BuildConnectResponse(L"<\"100%\" & more>", 5, false, L"R", 3),
               {{L"ConnectResponse/@fdt:tag", L"<\"100%\" & more>"},
                {L"ConnectResponse/@preambleCount", L"5"},
                {L"ConnectResponse/@primaryMaster", L"0"},
                {L"ConnectResponse/@communicationReference", L"R"},
                {L"ConnectResponse/ShortAddress/@shortAddress", L"3"}});
  ExpectValues(BuildDisconnectResponse(L"R"),
               {{L"DisconnectResponse/@communicationReference", L"R"}});
  // The first status byte, 0x05, has its top bit clear and is therefore a command response of 5.
  // The second, 0x40, is the device status 64.
  ExpectValues(BuildDataExchangeResponse(200, L"R", {0x05, 0x40}, L"0AFF01"),
               {{L"DataExchangeResponse/@commandNumber", L"200"},
                {L"DataExchangeResponse/@communicationReference", L"R"},
                {L"DataExchangeResponse/fdt:CommunicationData/@byteArray", L"0AFF01"},
                {L"DataExchangeResponse/Status/@deviceStatus", L"64"},
                {L"DataExchangeResponse/Status/CommandResponse/@value", L"5"}});
  // Here the first byte is 0x80. Its top bit is set, so it is written as a communication status of
  // 128 and no command response has a value.
  ExpectValues(BuildDataExchangeResponse(1, L"R", {0x80, 0}, L""),
               {{L"*/Status/CommunicationStatus/@value", L"128"},
                {L"*/Status/CommandResponse/@value", L""}});
}

}  // namespace
