/*
 * Checks queries and edits on MSXML documents made through the xml helpers. Load parses a text,
 * and Values joins the values of the matched nodes, so one short string shows what a query found.
 * A prefix bound with SetSelectionNamespaces matches by namespace, an unbound one by the name as
 * the document spells it.
 */
#include "platform/com/Xml.h"
#include "tests/support/Testing.h"

namespace {

xml::Document Load(const _bstr_t& text) {
  xml::Document document = xml::CreateDocument();
  EXPECT_TRUE(xml::LoadText(document, text)) << com::Narrow(text);
  return document;
}

std::wstring Values(IXMLDOMNode* context, const wchar_t* query) {
  std::wstring values;
  for (const xml::Node& node : xml::SelectNodes(context, query)) {
    values += com::TextView(xml::GetValue(node));
  }
  return values;
}

// The n values tell the items apart. Both p and q stand for urn:one, so matching by spelling and
// matching by namespace give different results.
constexpr wchar_t kSample[] =
    LR"(<FDT xmlns='urn:main' xmlns:p='urn:one'>
  <Item p:tag='a' n='0'/><Item p:tag='b' n='1' mail='@p:tag'/><p:Item n='2'/>
  <Inner xmlns:q='urn:one'><q:Item q:tag='c' n='3'/></Inner>
</FDT>)";

TEST(Xml, UnboundPrefixesMatchAsWritten) {
  const xml::Document document = Load(kSample);
  // Positions count from zero: Item[1] is the second Item, with n='1'. The quoted '@p:tag' in a
  // query is plain text and must not be treated as a name.
  const std::pair<const wchar_t*, const wchar_t*> cases[] = {
      {L"//Item/@n", L"01"},
      {L"/FDT/Item[1]/@n", L"1"},
      {L"//p:Item/@n", L"2"},
      {L"//@p:tag", L"ab"},
      {L"/FDT/*/@p:tag", L"ab"},
      {L"//Item[@p:tag='b']/@n", L"1"},
      {L"//Item[@mail='@p:tag']/@p:tag", L"b"},
      {L"//@p:tag | //@q:tag", L"abc"},
      {L"//@nowhere:tag", L""}};
  for (const auto& [query, expected] : cases) {
    EXPECT_EQ(Values(document, query), expected) << com::Narrow(query);
  }
  EXPECT_EQ(xml::GetValue(xml::SelectNode(xml::SelectNode(document, L"//Item"), L"./@p:tag")),
            L"a");
}

TEST(Xml, BoundPrefixesMatchByNamespace) {
  const xml::Document document = Load(kSample);
  xml::SetSelectionNamespaces(document, L"xmlns:x='urn:one' ");
  // Finds p:Item and q:Item alike, hence 2 and 3.
  EXPECT_EQ(Values(document, L"//x:Item/@n"), L"23");
  EXPECT_EQ(Values(document, L"//@x:tag"), L"abc");
  EXPECT_EQ(Values(document, L"//Item[@x:tag='a']/@p:tag"), L"a");
}

TEST(Xml, CreatedNodesAreFoundAndSurviveSerialising) {
  const xml::Document document = Load(kSample);
  const xml::Node inner = xml::SelectNode(document, L"//Inner");
  // The prefix p is declared on FDT alone, and the queries with x below demand that the new nodes
  // belong to urn:one.
  const xml::Element added = xml::CreateElement(inner, L"p:Added");
  xml::SetAttribute(added, L"p:tag", L"first");
  // Replaces the first value; a second attribute of that name would show up in the result.
  xml::SetAttribute(added, L"p:tag", L"<&\"'>");
  xml::AppendChild(inner, added);
  xml::SetAttribute(inner, L"p:tag", L"inner");

  // The second document is parsed from inner alone, so the serialised text must carry its own
  // declaration of p. The query with p has to come before x is bound.
  for (const xml::Document& read : {document, Load(xml::GetXml(inner))}) {
    EXPECT_EQ(Values(read, L"//p:Added/@p:tag"), L"<&\"'>");
    xml::SetSelectionNamespaces(read, L"xmlns:x='urn:one'");
    EXPECT_EQ(Values(read, L"//x:Added/@x:tag"), L"<&\"'>");
    EXPECT_EQ(Values(read, L"//Inner/@x:tag"), L"inner");
  }
}

TEST(Xml, CharactersThatXmlCannotHoldDoNotSpoilTheDocument) {
  // Holds a control character, two surrogates in the wrong order, a valid pair, U+FFFF and a lone
  // surrogate at the end. Each bad unit becomes one U+FFFD, and the valid pair stays.
  const _bstr_t text = L"a\x01 \xDC00\xD800 \U0001F600\xFFFF\xD800";
  constexpr wchar_t kRead[] = L"a\xFFFD \xFFFD\xFFFD \U0001F600\xFFFD\xFFFD";
  const xml::Document document = Load(L"<A escaped='" + xml::Escape(text) + L"'/>");
  xml::SetAttribute(xml::GetRoot(document), L"set", text);

  const xml::Document read = Load(xml::GetXml(document));
  EXPECT_EQ(Values(read, L"//@escaped"), kRead);
  EXPECT_EQ(Values(read, L"//@set"), kRead);
}

TEST(Xml, EscapedTextReadsBackUnchanged) {
  // An XML parser turns a raw tab or line break in an attribute into a blank, so these must be
  // escaped as character references.
  constexpr wchar_t kText[] = L"a&b<c>'d\"\te\r\n";
  EXPECT_EQ(Values(Load(L"<A v='" + xml::Escape(kText) + L"'/>"), L"//@v"), kText);
}

}  // namespace
