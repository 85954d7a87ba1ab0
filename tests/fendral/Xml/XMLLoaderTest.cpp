#include "fendral/Xml/XMLLoaderImpl.h"
#include "fendral/Xml/XMLUtilities.h"
#include "platform/com/Dual.h"
#include "platform/com/Object.h"
#include "tests/fendral/Expectations.h"
#include "tests/fendral/LogCapture.h"

namespace {

TEST(XMLLoader, ReportsAMalformedTextInEachOperationsOwnWay) {
  const LogCapture log;
  CXMLLoaderImpl loader;
  const CBaseException failure =
      ThrownBy([&] { loader.LoadFromString(L"<open>", Validation::Off, NoNamespaces()); });
  EXPECT_EQ(failure.GetErrorCode(), ErrorCode::InvalidXmlFormat);
  EXPECT_TRUE(com::StartsWith(failure.GetMessage(), L"Error #: "));
  EXPECT_TRUE(com::Contains(failure.GetMessage(), L"\n Position in File #: "));
  EXPECT_FALSE(com::Contains(failure.GetMessage(), L"Document URL"));
  EXPECT_TEXT(loader.GetLastErrorText(), failure.GetMessage());

  EXPECT_TEXT(ThrownBy([&] { loader.Validate(L"X", L"<open>", Validation::Off); }).GetMessage(),
              L"XML validation at -->X<-- failed!\n" + failure.GetMessage());
  EXPECT_TRUE(loader.IsValid(L"Y", L"<a/>", Validation::Off));
  EXPECT_FALSE(loader.IsValid(L"Y", L"", Validation::Off));
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "Invalid XML format\nXML validation at -->Y<--"));
  EXPECT_ERROR(loader.LoadFromFile(L"C:\\missing.xml", Validation::Off, NoNamespaces()),
               ErrorCode::InvalidXmlFormat);
}

TEST(XMLLoader, QueriesFollowTheNamespaceManager) {
  constexpr wchar_t kText[] =
      LR"(<FDT xmlns='urn:a' xmlns:t='x-schema:FDTDataTypesSchema.xml'>
    <Device t:tag='first'/><Device t:tag='second'/></FDT>)";
  using CXMLUtilities::GetNodeValue;
  EXPECT_EQ(GetNodeValue(LoadXml(kText, FdtNamespaces()), L"//Device[1]/@fdt:tag"), L"second");
  EXPECT_EQ(GetNodeValue(LoadXml(kText), L"//Device[0]/@t:tag"), L"first");
  EXPECT_EQ(GetNodeValue(LoadXml(kText), L"//@fdt:tag"), L"");

  GetXmlLoader()->CheckNamespace(LoadXml(kText), L"urn:a");
  EXPECT_EQ(
      ThrownBy([&] { GetXmlLoader()->CheckNamespace(LoadXml(kText), L"urn:b"); }).GetMessage(),
      L"urn:b");
}

TEST(XMLLoader, WarnsOfValidationUntilItHasASchemaCache) {
  const TemporaryFolder empty;
  CXMLLoaderImpl loader;
  const auto warns = [&] {
    const LogCapture log;
    loader.LoadFromString(L"<a/>", Validation::On, NoNamespaces());
    return log.Contains(LogLevel::Warning, "Schema cache is not available yet!");
  };
  EXPECT_TRUE(warns());
  EXPECT_FALSE(loader.AddSchemasFromDirectory(empty.Path(), true));
  EXPECT_FALSE(warns());
  loader.ReleaseSchemaCache();
  EXPECT_TRUE(warns());
}

TEST(XMLLoader, AddsEachVisibleSchemaFileOnceAndSkipsABrokenOne) {
  const LogCapture log;
  const TemporaryFolder folder;
  for (const wchar_t* name : {L"Foo.XML", L".old.xml", L"notes.txt", L"sub\\baz.xml"}) {
    folder.Write(name,
                 "<Schema xmlns='urn:schemas-microsoft-com:xml-data'>"
                 "<ElementType name='a'/></Schema>");
  }
  folder.Write(L"broken.xml", "<");
  CXMLLoaderImpl loader;
  const auto count = [&] {
    long length = 0;
    loader.GetSchemaCache()->get_length(&length);
    return length;
  };

  EXPECT_TRUE(loader.AddSchemasFromDirectory(folder.Path(), false));
  EXPECT_EQ(count(), 1);
  EXPECT_TRUE(log.Contains("\\broken.xml\n"));
  EXPECT_TRUE(loader.AddSchemasFromDirectory(folder.Path(), true));
  EXPECT_EQ(count(), 2);
  EXPECT_FALSE(loader.AddSchemas(folder.Path(), {L"Foo.XML"}));
}

// Explains its refusal, as the cache of Windows does and that of Wine does not.
struct RefusingCache : com::Object<com::Dual<IXMLDOMSchemaCollection>> {
  STDMETHODIMP add(BSTR, VARIANT) override {
    return CBaseException("", L"Undeclared element", L"").ToErrorInfo();
  }
  STDMETHODIMP get(BSTR, IXMLDOMNode**) override { return S_OK; }
  STDMETHODIMP remove(BSTR) override { return E_NOTIMPL; }
  STDMETHODIMP get_length(LONG*) override { return E_NOTIMPL; }
  STDMETHODIMP get_namespaceURI(LONG, BSTR*) override { return E_NOTIMPL; }
  STDMETHODIMP addCollection(IXMLDOMSchemaCollection*) override { return E_NOTIMPL; }
  STDMETHODIMP get__newEnum(IUnknown**) override { return E_NOTIMPL; }
};

TEST(XMLLoader, LogsWhyTheCacheRefusedASchema) {
  const LogCapture log;
  CXMLLoaderImpl loader;
  loader.SetSchemaCache(com::Make<RefusingCache>());
  EXPECT_FALSE(loader.AddSchemas(L"folder", {L"Any.xml"}));
  EXPECT_TRUE(log.Contains(LogLevel::Error, "Description: Undeclared element\n")) << log.Text();
}

}  // namespace
