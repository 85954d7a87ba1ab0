/*
 * Fills, reads and translates an information document. The fixture passes it a status object,
 * whose FDT version decides whether release and build count, and loads a template with bare
 * elements for the setters to fill.
 */
#include "fendral/Base/LanguageSupport.h"
#include "fendral/Documents/DTMInformationDocumentImpl.h"
#include "tests/fendral/Documents/Outline.h"
#include "tests/fendral/Expectations.h"
#include "tests/fendral/FakeDtm.h"
#include "tests/fendral/TemporaryFolder.h"

namespace {

struct InformationDocument : testing::Test {
  InformationDocument() {
    document.SetContext(&status);
    document.LoadTemplate(FdtDocument(L"DTMInformation",
                                      LR"(><DtmInfo>
        <FDTVersion major='0' minor='0'/><fdt:VersionInformation/><DtmDeviceTypes/></DtmInfo>)"));
  }

  std::array<int, 4> GetVersion() const {
    std::array<int, 4> version = {};
    document.GetFdtVersion(version[0], version[1], version[2], version[3]);
    return version;
  }

  FakeStatus status;
  CDTMInformationDocumentImpl document;
};

// These types share one dtmDevTypeID and differ in name alone, so the HasDeviceType results below
// show that the ID is not enough for a match.
CDeviceType Named(const _bstr_t& name) {
  return {DeviceTypeXml(L"dtmDevTypeID='id'><fdt:VersionInformation name='" + name + L"'/>"),
          nullptr};
}

TEST_F(InformationDocument, IsFilledInSchemaOrder) {
  document.SetFdtVersion(1, 2, 1, 0);
  document.SetVersionInformation(L"n", L"v", L"1", L"d");
  // The path added last goes first, so B precedes A in the outline.
  document.AddSchemaPath(L"A", L"a");
  document.AddSchemaPath(L"B", L"b");
  const _bstr_t text = document.GetXML();
  EXPECT_EQ(Outline(text),
            "FDT(DtmInfo(FDTVersion major=1 minor=2,"
            "fdt:VersionInformation name=n vendor=v version=1 date=d,"
            "DtmSchemaPaths(DtmSchemaPath fdt:busCategory=B fdt:path=b,"
            "DtmSchemaPath fdt:busCategory=A fdt:path=a),DtmDeviceTypes))");
  EXPECT_TEXT(xml::GetNamespace(xml::SelectNode(LoadXml(text), L"//DtmSchemaPath")),
              L"x-schema:DTMInformationSchema.xml");
}

TEST_F(InformationDocument, OnlyAnFdt121FrameHasReleaseAndBuild) {
  status.fdtVersion = FdtVersionNumber::Fdt121;
  // The template has no release or build attribute, so reading under FDT 1.2.1 throws until
  // SetFdtVersion has written them.
  EXPECT_ERROR(GetVersion(), ErrorCode::StandardException);
  document.SetFdtVersion(1, 2, 3, 4);
  EXPECT_EQ(GetVersion(), (std::array{1, 2, 3, 4}));
  status.fdtVersion = FdtVersionNumber::Fdt12;
  EXPECT_EQ(GetVersion(), (std::array{1, 2, 0, 0}));
}

TEST_F(InformationDocument, ListedDeviceTypesAreChangedInPlace) {
  for (const CDeviceType& type : {Named(L"first"), Named(L"second")}) {
    document.AddDeviceType(&type);
  }
  CDeviceType listed;
  EXPECT_EQ(document.GetDeviceTypeCount(), 2);
  EXPECT_FALSE(document.GetDeviceType(-1, listed) || document.GetDeviceType(2, listed));
  ASSERT_TRUE(document.GetDeviceType(1, listed));
  // The object refers to the element inside the document, so the new name shows there without
  // being added again.
  listed.SetVersionInfo(L"renamed", L"", L"", L"");

  EXPECT_TRUE(document.HasDeviceType(Named(L"first")));
  EXPECT_TRUE(document.HasDeviceType(Named(L"renamed")));
  EXPECT_FALSE(document.HasDeviceType(Named(L"second")));
}

TEST_F(InformationDocument, ATemplateIsTranslatedAndABadOneLeavesNoDocument) {
  GetLanguageSupport()->SetText(L"DtmName", L"translated");
  const TemporaryFolder folder;
  document.LoadTemplateFromFile(folder.Write(L"template.xml", "<FDT name='{DtmName}'/>"));
  EXPECT_EQ(Outline(document.GetXML()), "FDT name=translated");

  // A failed load also drops the document loaded before it, so the next GetXML finds none.
  EXPECT_ERROR(document.LoadTemplate(L"<FDT>"), ErrorCode::InvalidXmlFormat);
  EXPECT_ERROR(document.GetXML(), ErrorCode::NotInitialized);
}

}  // namespace
