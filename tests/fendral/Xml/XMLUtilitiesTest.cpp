#include "fendral/Base/LanguageSupport.h"
#include "fendral/Xml/CommunicationErrorDocument.h"
#include "fendral/Xml/Translator.h"
#include "fendral/Xml/XMLComparer.h"
#include "fendral/Xml/XMLNodeQuery.h"
#include "fendral/Xml/XMLUtilities.h"
#include "fendral/Xml/XMLWriter.h"
#include "tests/fendral/Expectations.h"

namespace {

using namespace CXMLUtilities;

std::wstring Outline(IXMLDOMNode* parent) {
  std::wstring names;
  for (const xml::Node& child : xml::GetChildren(parent)) {
    names += com::TextView(xml::GetName(child));
  }
  return names;
}

TEST(XMLUtilities, MissingValuesAreEmptyOrAnErrorWhenRequired) {
  const xml::Document document = LoadXml(L"<R xmlns='urn:r' xmlns:p='urn:p'><A p:tag='t'/></R>");
  EXPECT_EQ(GetAttributeValue(document, L"//A", L"tag"), L"t");
  EXPECT_EQ(GetAttributeValue(document, L"//A", L"p:tag"), L"t");
  EXPECT_EQ(GetAttributeValue(document, L"//B", L"tag"), L"");
  EXPECT_EQ(_bstr_t(GetNodeValueVariant(document, L"//@other")), L"");
  EXPECT_ERROR(GetAttributeValue(document, L"//A", L"other", kRequired),
               ErrorCode::MissingAttribute);
  EXPECT_ERROR(GetAttributeValue(document, L"//B", L"tag", kRequired), ErrorCode::InvalidXPath);
  EXPECT_EQ(ThrownBy([&] { GetNodeValue(document, L"//@x", kRequired); }).GetMessage(), L"//@x");
  EXPECT_ERROR(GetNodeValue(nullptr, L"//@x"), ErrorCode::InvalidArgument);
  EXPECT_THROW(GetNodeValue(document, L"//A"), _com_error);
}

TEST(XMLUtilities, AttributesAreReplacedAddedAndRemoved) {
  const xml::Document document = LoadXml(L"<R xmlns:p='urn:p'><A p:tag='t' n='1'/><B/></R>");
  SetAttributeValue(document, L"//A", L"p:tag", L"a");
  SetAttributeValue(document, L"//B", L"p:tag", L"b");
  SetAttributeValue(document, L"//C", L"p:tag", L"c");
  SetNodeValue(document, L"//@missing", L"x");
  RemoveXMLAttribute(xml::SelectNode(document, L"//A"), L"n");
  RemoveXMLAttribute(xml::SelectNode(document, L"//B"), L"n");
  EXPECT_TRUE(
      CXMLComparer().Compare(LoadXml(xml::GetXml(document)),
                             LoadXml(L"<R xmlns:p='urn:p'><A p:tag='a'/><B p:tag='b'/></R>")));
}

TEST(XMLUtilities, ElementsTakeTheirPlaceAmongTheirSiblings) {
  const xml::Document document = LoadXml(L"<R><A/><B/><D/></R>");
  const xml::Element root = xml::GetRoot(document);
  const auto make = [&](const wchar_t* name) { return xml::CreateElement(root, name); };
  InsertAfterPredecessors(root, make(L"C"), {L"A", L"B"});
  InsertAfterPredecessors(root, make(L"E"), {L"A", L"B", L"C", L"D"});
  AppendChildAt(document, L"/R", xml::SelectNode(root, L"E"), kClone, kAsFirst);
  ReplaceXMLElement(xml::SelectNode(root, L"B"), make(L"X"));
  RemoveXMLElement(xml::SelectNode(root, L"A"));
  EXPECT_EQ(Outline(root), L"EXCDE");

  EXPECT_ERROR(RemoveXMLElement(make(L"Detached")), ErrorCode::InvalidArgument);
  EXPECT_COM_ERROR(AppendChildAt(document, L"/Missing", make(L"Y")), E_POINTER);
}

TEST(XMLUtilities, CloneRenamesOnlyTheTopElementAndKeepsNamespaces) {
  const xml::Document document =
      LoadXml(L"<R xmlns:p='urn:p'><A p:n='1'><p:B p:m='2'/></A><T>text</T></R>");
  const xml::Node copy = CloneNode(xml::SelectNode(document, L"//A"), L"Z");
  xml::AppendChild(xml::GetRoot(document), copy);
  CNamespaceManager namespaces;
  namespaces.AddNamespace(L"q", L"urn:p");
  const xml::Document reread = LoadXml(xml::GetXml(copy), namespaces);
  EXPECT_EQ(GetNodeValue(reread, L"/Z/@q:n") + GetNodeValue(reread, L"/Z/q:B/@q:m"), L"12");
  EXPECT_THROW(CloneNode(xml::SelectNode(document, L"//T")), _com_error);
}

// A declaration that no name uses, and one that takes an element out of the inherited namespace.
TEST(XMLUtilities, NamespaceDeclarationsCountAsAttributesAndAreCopied) {
  const xml::Document document = LoadXml(
      L"<R xmlns='urn:r' xmlns:p='urn:p'><A xmlns:q='urn:q' n='1'><B xmlns=''/></A><C><D "
      L"xmlns:p='urn:d'/></C></R>");
  EXPECT_EQ(GetAttributeValue(document, L"/R", L"xmlns"), L"urn:r");
  EXPECT_EQ(GetAttributeValue(document, L"/R", L"xmlns:p"), L"urn:p");
  EXPECT_EQ(GetAttributeValue(document, L"/R", L"p"), L"urn:p");
  // Only what an element declares itself counts, not what it inherits or its children declare.
  EXPECT_EQ(GetAttributeValue(document, L"//A", L"xmlns:p") +
                GetAttributeValue(document, L"//C", L"xmlns:p"),
            L"");

  const xml::Node copy = CloneNode(xml::SelectNode(document, L"//A"), L"Z");
  xml::AppendChild(xml::GetRoot(document), copy);
  EXPECT_EQ(GetAttributeValue(copy, {}, L"xmlns:q"), L"urn:q");
  const xml::Document reread = LoadXml(xml::GetXml(document));
  EXPECT_EQ(GetAttributeValue(reread, L"//Z", L"xmlns:q"), L"urn:q");
  EXPECT_EQ(xml::GetNamespace(xml::SelectNode(reread, L"//Z/B")), L"");
  EXPECT_EQ(xml::GetNamespace(xml::SelectNode(reread, L"//Z")), L"urn:r");
}

// Each serialiser escapes declarations in its own way; the values are those that the document
// holds.
TEST(XMLUtilities, DeclarationsKeepTheirValuesInLookupsAndInCopiesOfCopies) {
  const xml::Document document = LoadXml(
      LR"(<R><A xmlns:p='urn:a&amp;b' xmlns:q="u&quot;v&lt;w&gt;x&apos;y&#38;&#x3C;" n='x&amp;y'/></R>)");
  xml::Node element = xml::SelectNode(document, L"//A");
  for (int copies = 0; copies < 3; ++copies) {
    EXPECT_EQ(GetAttributeValue(element, {}, L"xmlns:p"), L"urn:a&b") << copies;
    EXPECT_EQ(GetAttributeValue(element, {}, L"xmlns:q"), L"u\"v<w>x'y&<") << copies;
    EXPECT_EQ(GetAttributeValue(element, {}, L"n"), L"x&y") << copies;
    element = CloneNode(element);
  }
}

// Only ASCII digits make a character reference, whatever else the C library counts as digits.
TEST(XMLUtilities, ADeclarationKeepsTextThatOnlyLooksLikeAReference) {
  for (const wchar_t* value : {L"a&#\uFF11\uFF12;b", L"a&#x\uFF11\uFF12;b", L"a&#\u0661\u0662;b"}) {
    const std::wstring escaped = L"a&amp;" + std::wstring(value + 2);
    const xml::Document document = LoadXml(com::ToText(L"<R xmlns:p='" + escaped + L"'/>"));
    EXPECT_EQ(GetAttributeValue(xml::GetRoot(document), {}, L"xmlns:p"), value)
        << com::Narrow(escaped);
  }
}

template <class Action>
std::chrono::steady_clock::duration TimeOf(Action action) {
  const auto start = std::chrono::steady_clock::now();
  action();
  return std::chrono::steady_clock::now() - start;
}

std::wstring Repeat(std::wstring_view text, int count) {
  std::wstring repeated;
  for (int index = 0; index < count; ++index) {
    repeated += text;
  }
  return repeated;
}

// The declarations are read only where they can change the answer, so neither a lookup nor a copy
// reads all that lies below an element each time.
TEST(XMLUtilities, WhatLiesBelowAnElementDoesNotSlowItsLookupsAndCopies) {
  using std::chrono::milliseconds;
  const xml::Document document = LoadXml(
      com::ToText(L"<R xmlns:p='urn:p' a='1'><A a='1'>" + Repeat(L"<E/>", 40'000) + L"</A></R>"));
  const auto lookups = [&](const wchar_t* query, const wchar_t* name) {
    const xml::Node element = xml::SelectNode(document, query);
    return TimeOf([&] {
      for (int lookup = 0; lookup < 50; ++lookup) {
        GetAttributeValue(element, {}, name);
      }
    });
  };
  const auto atALeaf = lookups(L"//A/E", L"a");
  const std::pair<const wchar_t*, const wchar_t*> cases[] = {
      {L"/R", L"a"}, {L"//A", L"a"}, {L"//A", L"b"}};
  for (const auto& [query, name] : cases) {
    EXPECT_LT(lookups(query, name), 20 * atALeaf + milliseconds(50))
        << com::Narrow(query) << ' ' << com::Narrow(name);
  }

  // The same elements, nested in 200 levels and all on one.
  const std::wstring level = Repeat(L"<L/>", 50);
  const xml::Document copied =
      LoadXml(com::ToText(L"<R><D>" + Repeat(L"<E>" + level, 200) + Repeat(L"</E>", 200) +
                          L"</D><F>" + Repeat(L"<E/>" + level, 200) + L"</F></R>"));
  const auto deep = TimeOf([&] { CloneNode(xml::SelectNode(copied, L"//D")); });
  const auto flat = TimeOf([&] { CloneNode(xml::SelectNode(copied, L"//F")); });
  EXPECT_LT(deep, 2 * flat + milliseconds(20));
}

TEST(XMLWriter, NestsElementsThatAQueryThenWalks) {
  CXMLWriter writer;
  writer.BeginElement(L"FDT");
  for (const long number : {1, 2}) {
    writer.BeginElement(L"X");
    writer.SetAttribute(L"n", number);
    writer.EndElement();
  }
  CXMLNodeQuery query;
  query.Load(writer.GetXml(), L"/FDT/X/@n", Validation::Off, NoNamespaces());
  _bstr_t values;
  while (query.MoveNext()) {
    values += xml::GetValue(query.GetCurrent());
  }
  EXPECT_EQ(values, L"12");
  EXPECT_FALSE(query.GetCurrent());
}

TEST(CommunicationErrorDocument, HoldsTheErrorAndTagInTheDataTypesNamespace) {
  const xml::Document document =
      LoadXml(BuildCommunicationError(CommunicationError::UnknownError, L"<T&>"), FdtNamespaces());
  const xml::Node error = xml::SelectNode(document, L"/FDT/fdt:CommunicationError");
  EXPECT_EQ(xml::GetNamespace(xml::GetRoot(document)), L"");
  EXPECT_EQ(xml::GetAttributes(error).size(), 2u);
  EXPECT_EQ(GetNodeValue(error, L"@communicationError"), L"unknownError");
  EXPECT_EQ(GetNodeValue(error, L"@tag"), L"<T&>");
}

TEST(XMLComparer, OnlyAttributesAndTheirPathsCount) {
  const xml::Document original = LoadXml(L"<R a='1' b='2'><X n='1'/><Y n='2'/></R>");
  const std::pair<const wchar_t*, bool> cases[] = {
      {L"<R b='2' a='1' xmlns:p='urn:p'><Y n='2'>text</Y><Bare/><X n='1'/></R>", true},
      {L"<R a='1' b='2'><X n='2'/><Y n='1'/></R>", false},
      {L"<R a='1' b='2'><X n='1'/><X n='1'/><Y n='2'/></R>", false},
      {L"<R a='1' b='2' xmlns:p='urn:p'><p:X n='1'/><Y n='2'/></R>", false}};
  for (const auto& [text, equal] : cases) {
    EXPECT_EQ(CXMLComparer().Compare(original, LoadXml(text)), equal) << com::Narrow(text);
  }
}

TEST(Translator, ReplacesOnlyKeysInBraces) {
  const xml::Document document = LoadXml(L"<R a='{known}' b='{other}' c='{' d='known}'/>");
  GetLanguageSupport()->SetText(L"known", L"text");
  CTranslator::TranslateAttributeValues(document);
  GetLanguageSupport()->Clear();
  EXPECT_TRUE(
      CXMLComparer().Compare(document, LoadXml(L"<R a='text' b='##other' c='{' d='known}'/>")));
}

}  // namespace
