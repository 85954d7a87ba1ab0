/*
 * Exercises the bus address part of a parameter document for two protocols, each picked by a GUID
 * text. Holding wraps one address element into a document, and Parse feeds that to the object
 * which the factory creates for the protocol. The tests then look at the XML written back, the
 * errors thrown, the comparison and the modified flag.
 */
#include "fendral/Documents/BusInformation.h"
#include "tests/fendral/Documents/Outline.h"
#include "tests/fendral/Expectations.h"
#include "tests/fendral/LogCapture.h"

namespace {

// One GUID is in lower case and the other in upper case. The factory has to accept both, since
// Parse uses its result without a null check.
constexpr wchar_t kHart[] = L"036d1498-387b-11d4-86e1-00e0987270b9";
constexpr wchar_t kProfibus[] = L"036D1499-387B-11D4-86E1-00E0987270B9";

_bstr_t Holding(const _bstr_t& element) {
  return FdtDocument(L"DTMParameter", L"><BusInformation><" + element + L"/></BusInformation>");
}

std::unique_ptr<CBusInformation> Parse(const wchar_t* protocol, const _bstr_t& element) {
  std::unique_ptr<CBusInformation> information = CreateBusInformation(protocol);
  information->Parse(Holding(element));
  return information;
}

TEST(BusInformation, WritesWhatItReadWithItsValuesEscaped) {
  // An address stays text, so 007 keeps its zeros. An element of the other protocol leaves an
  // empty address here instead of an error. In the last case the value is ' x='<, whose first
  // quote would end the attribute early if it were written unescaped.
  const std::tuple<const wchar_t*, const wchar_t*, const wchar_t*> cases[] = {
      {kHart, L"SlaveAddress fdt:writeAccess='0' slaveAddress='007'",
       L"SlaveAddress slaveAddress='007' fdt:writeAccess='0' "},
      {kHart, L"MasterSlaveBus", L"SlaveAddress slaveAddress='' "},
      {kProfibus,
       LR"(MasterSlaveBus busAddress='3' )"
       LR"(busMasterConfigurationPart="' x='&lt;" fdt:readAccess='&amp;')",
       L"MasterSlaveBus busAddress='3' busMasterConfigurationPart='&apos; x=&apos;&lt;' "
       L"fdt:readAccess='&amp;' "},
  };
  for (const auto& [protocol, read, written] : cases) {
    EXPECT_TEXT(Parse(protocol, read)->Clone()->GetXML(),
                _bstr_t(L"<BusInformation xmlns='x-schema:DTMParameterSchema.xml' "
                        L"xmlns:fdt='x-schema:FDTDataTypesSchema.xml' >\n<") +
                    written + L"/>\n</BusInformation>");
  }
  EXPECT_EQ(CreateBusInformation(L"036D149A-387B-11D4-86E1-00E0987270B9"), nullptr);
}

TEST(BusInformation, RefusesAMissingOrMalformedAddress) {
  // A missing attribute is reported by its path. 4294967296 is 2^32, one more than an unsigned
  // 32-bit number can hold.
  const std::tuple<const wchar_t*, const wchar_t*, const wchar_t*> cases[] = {
      {kHart, L"SlaveAddress", L"//BusInformation/SlaveAddress/@slaveAddress"},
      {kHart, L"SlaveAddress slaveAddress='-1'", L"Input format is not valid"},
      {kHart, L"SlaveAddress slaveAddress='4294967296'", L"Value is out of range"},
      {kProfibus, L"SlaveAddress", L"//BusInformation/MasterSlaveBus/@busAddress"},
      {kProfibus, L"MasterSlaveBus busAddress='12a'", L"Input format is not valid"},
      {kProfibus, L"MasterSlaveBus busAddress='1'",
       L"//BusInformation/MasterSlaveBus/@busMasterConfigurationPart"},
  };
  for (const auto& [protocol, element, message] : cases) {
    EXPECT_TEXT(ThrownBy([&] { Parse(protocol, element); }).GetMessage(), message);
  }
}

TEST(BusInformation, ComparesOnlyAddressesOfOneProtocolAsTexts) {
  const auto three = Parse(kHart, L"SlaveAddress slaveAddress='3'");
  EXPECT_TRUE(three->Compare(*Parse(kHart, L"SlaveAddress slaveAddress='3' fdt:readAccess='1'")));
  // As numbers 3 and 03 would be equal, but the texts differ.
  EXPECT_FALSE(three->Compare(*Parse(kHart, L"SlaveAddress slaveAddress='03'")));

  const _bstr_t bus = L"MasterSlaveBus busAddress='3' busMasterConfigurationPart=";
  EXPECT_FALSE(Parse(kProfibus, bus + L"'a'")->Compare(*Parse(kProfibus, bus + L"'b'")));
  const LogCapture log;
  EXPECT_FALSE(three->Compare(*Parse(kProfibus, bus + L"''")));
  EXPECT_TRUE(log.Contains(LogLevel::Error, "SlaveAddressInfo"));
}

TEST(BusInformation, ALoadReplacesEveryFieldAndLeavesItUnmodified) {
  const auto information = Parse(kHart, L"SlaveAddress slaveAddress='3' fdt:readAccess='1'");
  // This root has no bus information, so the old address and read access must give way to those of
  // a fresh object.
  information->LoadFromXML(L"<FDT/>");
  EXPECT_TEXT(information->WriteToXML(), CreateBusInformation(kHart)->GetXML());
  EXPECT_FALSE(information->IsModified());
  EXPECT_TRUE(information->Clone()->IsModified());
}

}  // namespace
