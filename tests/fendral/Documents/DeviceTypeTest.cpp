/*
 * Tests an object that wraps one device type element: reading its attributes, adding children in
 * schema order, choosing icons and documents, and extracting protocols. Most tests begin with
 * Make, which builds the element from text and clears the modified flag, so that a later
 * IsModified reports just the changes made by the test. The status object that can be passed as
 * owner supplies the tag for log entries and the FDT version that decides whether a file path is
 * stored.
 */
#include "fendral/Documents/DeviceType.h"
#include "tests/fendral/Documents/Outline.h"
#include "tests/fendral/Expectations.h"
#include "tests/fendral/FakeDtm.h"
#include "tests/fendral/LogCapture.h"
#include "tests/fendral/RefusingValidation.h"

namespace {

using enum DeviceGraphicState;

// The content begins inside the start tag, which is why the default is a lone >. Attributes go
// before that character and child elements after it.
CDeviceType Make(const _bstr_t& content = L">", IDTMStatus* owner = nullptr) {
  CDeviceType type(DeviceTypeXml(content), owner);
  type.ResetModified();
  return type;
}

TEST(DeviceType, NeedsAnElementAndKeepsItWhenALoadFails) {
  CDeviceType type;
  EXPECT_ERROR(type.GetNode(), ErrorCode::NotInitialized);
  EXPECT_ERROR(type.GetDeviceIconPath(Device), ErrorCode::NotInitialized);
  EXPECT_ERROR(type.SetDtmDevTypeID(L"x"), ErrorCode::NotInitialized);

  // The element is found below the root, here two levels down. The two loads that follow fail, one
  // on text that is no XML and one on a document without a device type, and both leave this
  // element in place, so the sub device type is still s.
  type.LoadFromXML(L"<a><b>" + DeviceTypeXml(L"subDeviceType='s'>") + L"</b></a>");
  EXPECT_FALSE(type.IsModified());
  EXPECT_ERROR(type.LoadFromXML(L"no XML"), ErrorCode::InvalidXmlFormat);
  EXPECT_TEXT(ThrownBy([&] { type.LoadFromXML(L"<a/>"); }).GetMessage(), L"<a/>");
  EXPECT_TEXT(type.GetSubDeviceType(), L"s");
}

TEST(DeviceType, ReadsItsAttributes) {
  const CDeviceType type = Make(
      LR"(manufacturerId='38' deviceTypeId='4294967295'>
      <fdt:VersionInformation name='n' vendor='v' version='1' date='2023-10-26'/>)");
  EXPECT_EQ(type.GetManufacturerId(), 38u);
  // This is the largest unsigned 32-bit number; a conversion through a signed 32-bit type would
  // not hold it.
  EXPECT_EQ(type.GetDeviceTypeId(), 4294967295u);
  EXPECT_TEXT(type.GetVerInfo_Name() + type.GetVerInfo_Vendor() + type.GetVerInfo_Version(),
              L"nv1");
  EXPECT_TEXT(type.GetVerInfo_Date(false), L"2023-10-26");
  // The third field is the weekday, which GetDateFormatW works out itself. The expected text comes
  // from the user's locale, so the test is not tied to one regional format.
  const SYSTEMTIME date = {2023, 10, 0, 26, 0, 0, 0, 0};
  wchar_t shortDate[64] = {};
  GetDateFormatW(LOCALE_USER_DEFAULT, DATE_SHORTDATE, &date, nullptr, shortDate, 64);
  EXPECT_TEXT(type.GetVerInfo_Date(true), shortDate);

  // Without a version element, version and date come back empty, but asking for the name throws. A
  // caller cannot treat the getters alike.
  EXPECT_TEXT(Make().GetVerInfo_Version() + Make().GetVerInfo_Date(true), L"");
  EXPECT_ERROR(Make().GetVerInfo_Name(), ErrorCode::InvalidXPath);
  EXPECT_THROW(Make().GetManufacturerId(), std::invalid_argument);
}

TEST(DeviceType, SharesItsElementWithACopyButNotWithANode) {
  const CDeviceType type = Make();
  xml::SetAttribute(type.GetNode(), L"subDeviceType", L"node");
  EXPECT_TRUE(type.IsEqual(Make()));

  // CopyTo hands over the same element, so a setter on the copy also changes type, even though
  // type is const. The node from GetNode above was separate: changing it left type equal to a
  // fresh one.
  CDeviceType copy;
  type.CopyTo(copy);
  copy.SetSubDeviceType(L"copy");
  EXPECT_TEXT(type.GetSubDeviceType(), L"copy");
  EXPECT_FALSE(type.IsEqual(Make()));
}

TEST(DeviceType, BuildersKeepTheSchemaOrder) {
  // The calls below do not follow the order of the expected outline, so each builder has to find
  // its place among the elements already present. Bus category 2 lands before 1, the second icon
  // without a state replaces the first one, and Both becomes two communication entries, supported
  // and required.
  CDeviceType type = Make(L"><fdt:SupportedLanguages/><fdt:ClassificationIds/><fdt:Later/>");
  type.AddCurrentDataSetFormat(L"X", L"");
  type.AddSupportedDataSetFormat(L"Z", LevelOfSupport::Partial, L"");
  type.AddDeviceBitmap(Oem, L"b");
  type.AddDeviceIcon(None, L"old");
  type.AddDeviceIcon(Device, L"i");
  type.AddDeviceIcon(None, L"new");
  type.AddDtmDocument(DocumentKind::Help, 1031, {DtmDocument::Kind::Program, L"l", L"t", L"p"});
  type.AddBusCategory(L"1", L"", CommunicationType::Both);
  type.AddBusCategory(L"2", L"HART", CommunicationType::Supported);
  type.SetVersionInfo(L"'\"<&", L"v", L"1", L"");
  type.SetDtmDevTypeID(L"id");
  type.SetDtmDevTypeIDVersion(1);
  type.SetDeviceTypeId(4294967295u);

  EXPECT_TRUE(type.IsModified());
  EXPECT_EQ(Outline(type.WriteToXML()),
            "fdt:DtmDeviceType dtmDevTypeID=id dtmDevTypeIDVersion=1 deviceTypeId=4294967295("
            "fdt:VersionInformation name='\"<& vendor=v version=1 date=,"
            "fdt:SupportedLanguages,"
            "fdt:BusCategories(fdt:BusCategory busCategory=2 busCategoryName=HART("
            "fdt:CommunicationTypeEntry communicationType=supported),"
            "fdt:BusCategory busCategory=1(fdt:CommunicationTypeEntry communicationType=supported,"
            "fdt:CommunicationTypeEntry communicationType=required)),"
            "fdt:DeviceIcon deviceGraphicState=device path=i,fdt:DeviceIcon path=new,"
            "fdt:DtmDocuments(fdt:DtmDocument label=l documentClassification=help "
            "documentLanguageId=1031(fdt:DocumentExe file=t parameters=p)),"
            "fdt:DeviceBitmap deviceGraphicState=oem path=b,"
            "fdt:ClassificationIds,"
            "fdt:DataSetFormats(fdt:Current dataSetID=X,"
            "fdt:Supported dataSetID=Z levelOfSupport=partial description=),"
            "fdt:Later)");
  // The first call left out the empty description, as the outline above shows, while this later
  // one writes it as an empty attribute.
  type.AddCurrentDataSetFormat(L"Y", L"");
  EXPECT_TEXT(type.GetCurrentDataSetFormat(), L"Y");
  EXPECT_NE(Outline(type.WriteToXML()).find("fdt:Current dataSetID=Y description=,"),
            std::string::npos);
}

// Each entry names the DTM by its tag.
TEST(DeviceType, ChangesThatCannotBeMadeAreLogged) {
  // The capture has to start before Make, because loading the element already writes a trace entry
  // that is checked below.
  const LogCapture log;
  FakeStatus owner;
  owner.deviceTag = L"Tag of the DTM";
  CDeviceType type = Make(L">", &owner);
  EXPECT_TRUE(log.Contains(LogLevel::LibraryTrace, "Tag of the DTM\nCDeviceType::LoadFromXML"));
  // A supported format needs a current one first. This call and the one with the missing file log
  // an error instead of throwing, and neither marks the type as modified.
  type.AddSupportedDataSetFormat(L"Z", LevelOfSupport::Full, L"");
  type.SetDeviceTypeInformationFromFile(TemporaryFolder().Path(L"missing.txt"));
  EXPECT_FALSE(type.IsModified());
  EXPECT_TRUE(
      log.Contains(LogLevel::Error, "Tag of the DTM\nCDeviceType::AddSupportedDataSetFormat"));
  EXPECT_TRUE(log.Contains(LogLevel::Error, "call CDeviceType::AddCurrentDataSetFormat first."));
  EXPECT_TRUE(log.Contains(LogLevel::Error,
                           "Tag of the DTM\nCDeviceType::SetDeviceTypeInformationFromFile"));
  EXPECT_TRUE(log.Contains(LogLevel::Error, "Missing File"));
}

TEST(DeviceType, OnlyAnFdt121FrameLearnsThePathOfTheInformationFile) {
  const TemporaryFolder folder;
  const _bstr_t path = folder.Write(L"information.txt", "a<b");
  FakeStatus status;
  CDeviceType type = Make(L">", &status);
  type.SetDeviceTypeInformationFromFile(path);
  EXPECT_TEXT(type.GetDeviceTypeInformation(), L"a<b");
  EXPECT_TEXT(type.GetDeviceTypeInformationPath(), L"");

  // The version is raised after the type was built, so the setter must ask its owner at the time
  // of the call for the path to be stored.
  status.fdtVersion = FdtVersionNumber::Fdt121;
  type.SetDeviceTypeInformationFromFile(path);
  EXPECT_TEXT(type.GetDeviceTypeInformationPath(), path);
}

TEST(DeviceType, OnlyASinglePlainIconServesEveryState) {
  CDeviceType type = Make(L"><fdt:DeviceIcon path='plain'/><fdt:DeviceBitmap path='b'/>");
  // The only icon has no state and therefore answers for Oem too. The bitmap gets no such
  // fallback. Once a Diagnosis icon is added, a request for Oem finds an empty path, although the
  // plain icon is still there for None.
  EXPECT_TEXT(type.GetDeviceIconPath(Oem), L"plain");
  EXPECT_TEXT(type.GetDeviceBitmapPath(Oem), L"");
  EXPECT_TEXT(type.GetDeviceBitmapPath(None), L"b");
  type.AddDeviceIcon(Diagnosis, L"d");
  EXPECT_TEXT(type.GetDeviceIconPath(Diagnosis), L"d");
  EXPECT_TEXT(type.GetDeviceIconPath(None), L"plain");
  EXPECT_TEXT(type.GetDeviceIconPath(Oem), L"");

  // An added icon goes before the plain one, so only a loaded document puts the plain one first.
  type = Make(
      L"><fdt:DeviceIcon path='plain'/><fdt:DeviceIcon deviceGraphicState='diagnosis' path='d'/>");
  EXPECT_TEXT(type.GetDeviceIconPath(Diagnosis), L"d");
  EXPECT_TEXT(type.GetDeviceIconPath(Oem), L"");
}

TEST(DeviceType, DocumentsServeEveryLanguageUntilOneNamesItsOwn) {
  CDeviceType type = Make();
  DtmDocument found;
  // An entry added with language 0 answers for 1033 as long as no help document names a language.
  // After 1031 is added, 1033 finds nothing.
  type.AddDtmDocument(DocumentKind::Help, 0, {DtmDocument::Kind::Url, L"any", L"u", {}});
  ASSERT_TRUE(type.GetDtmDocument(DocumentKind::Help, 1033, found));
  EXPECT_EQ(found.kind, DtmDocument::Kind::Url);
  EXPECT_FALSE(type.GetDtmDocument(DocumentKind::Miscellaneous, 0, found));

  type.AddDtmDocument(DocumentKind::Help, 1031, {DtmDocument::Kind::File, L"de", L"f", {}});
  EXPECT_FALSE(type.GetDtmDocument(DocumentKind::Help, 1033, found));
  ASSERT_TRUE(type.GetDtmDocument(DocumentKind::Help, 1031, found));
  EXPECT_TEXT(found.label + found.target, L"def");
}

TEST(DeviceType, AProtocolWithoutCommunicationTypeCountsAsRequired) {
  CDeviceType type =
      Make(L"><fdt:BusCategories><fdt:BusCategory busCategory='AB'/></fdt:BusCategories>");
  // The comparison ignores case but needs the whole category, so a does not match AB.
  EXPECT_TRUE(type.HasProtocol(L"ab"));
  EXPECT_FALSE(type.HasProtocol(L"a"));
  EXPECT_ERROR(type.ExtractSupportedProtocols(), ErrorCode::NoProtocols);
  EXPECT_ERROR(Make().ExtractRequiredProtocols(), ErrorCode::NoProtocols);

  type.AddBusCategory(L"C", L"", CommunicationType::Supported);
  EXPECT_EQ(Outline(type.ExtractSupportedProtocols()),
            "FDT(fdt:BusCategories(fdt:BusCategory busCategory=C("
            "fdt:CommunicationTypeEntry communicationType=supported)))");
  // The second call must give the same result, so extracting may not use up anything that a later
  // call needs.
  for (int call = 0; call < 2; ++call) {
    EXPECT_EQ(Outline(type.ExtractRequiredProtocols()),
              "FDT(fdt:BusCategories(fdt:BusCategory busCategory=AB("
              "fdt:CommunicationTypeEntry communicationType=required)))");
  }
  const RefusingValidation refusal([](const _bstr_t&) { return true; });
  EXPECT_ERROR(type.ExtractRequiredProtocols(), ErrorCode::InvalidXmlFormat);
}

}  // namespace
