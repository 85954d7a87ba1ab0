/*
 * Translates a bus address between XML and a list of texts, guided by the Protocol that a derived
 * class supplies. Values and attribute names share one order, so an index into one is valid for
 * the other. Parse empties the old state and fills it from the document if the presence query
 * finds something; GetXML builds the text again, and GetNode parses that text.
 */
#include "fendral/Documents/BusInformation.h"

#include <algorithm>
#include <typeinfo>

#include "fendral/Base/CatchLadders.h"
#include "fendral/Base/Conversions.h"
#include "fendral/Xml/XMLLoader.h"
#include "fendral/Xml/XMLUtilities.h"

namespace {

constexpr wchar_t kFragmentHead[] =
    LR"(<BusInformation xmlns='x-schema:DTMParameterSchema.xml' )"
    LR"(xmlns:fdt='x-schema:FDTDataTypesSchema.xml' >
<)";
constexpr wchar_t kFragmentTail[] = L"/>\n</BusInformation>";
constexpr wchar_t kReadAccess[] = L"fdt:readAccess";
constexpr wchar_t kWriteAccess[] = L"fdt:writeAccess";

_bstr_t FormatAttribute(const wchar_t* name, const _bstr_t& value) {
  // The value stands between single quotes and is escaped for that reason; the space at the end
  // separates it from the next attribute.
  return _bstr_t(name) + L"='" + xml::Escape(value) + L"' ";
}

_bstr_t FormatUnlessEmpty(const wchar_t* name, const _bstr_t& value) {
  // Access rights are optional and are left out when empty, while address attributes are written
  // even then.
  return com::IsEmpty(value) ? _bstr_t(L"") : FormatAttribute(name, value);
}

}  // namespace

// Only a reference to the protocol is kept, so it must outlive this object and every copy.
CBusInformation::CBusInformation(const Protocol& protocol)
    : protocol_(protocol), address_(protocol.addressAttributes.size()) {}

CBusInformation::CBusInformation(const CBusInformation& source)
    : protocol_(source.protocol_),
      address_(source.address_),
      readAccess_(source.readAccess_),
      writeAccess_(source.writeAccess_) {}

void CBusInformation::Parse(const _bstr_t& text) {
  RunWithContext(protocol_.parse, [&] {
    // Clearing comes first, so neither a document without bus information nor one that fails to
    // parse leaves an old address behind.
    std::ranges::fill(address_, _bstr_t());
    readAccess_ = writeAccess_ = _bstr_t();
    const xml::Document document = LoadXml(text);
    if (xml::SelectNode(document, protocol_.presenceQuery)) {
      ReadAttributes(document);
    }
    modified_ = true;
  });
}

void CBusInformation::ReadFromXML(const _bstr_t& text) {
  RunWithContext("CBusInformation::ReadFromXML", [&] { Parse(text); });
  ResetModified();
}

_bstr_t CBusInformation::GetXML() const {
  _bstr_t text = _bstr_t(kFragmentHead) + protocol_.element + L" ";
  for (std::size_t index = 0; index < address_.size(); ++index) {
    text += FormatAttribute(protocol_.addressAttributes[index], address_[index]);
  }
  return text + FormatUnlessEmpty(kReadAccess, readAccess_) +
         FormatUnlessEmpty(kWriteAccess, writeAccess_) + kFragmentTail;
}

xml::Node CBusInformation::GetNode() const {
  return RunWithContext(protocol_.getNode,
                        [&] { return xml::Clone(xml::GetRoot(LoadXml(GetXML()))); });
}

bool CBusInformation::Compare(const CBusInformation& other) const noexcept {
  const auto compare = [&] {
    // Different protocols can have equally many attributes with different meanings, so the classes
    // must match before the values are compared.
    if (typeid(other) != typeid(*this)) {
      throw std::bad_cast();
    }
    // Texts are compared and not numbers, so "07" and "7" are different addresses.
    return std::ranges::equal(address_, other.address_, com::Equals);
  };
  return RunLogged({}, compare, protocol_.parse.WithoutMethod());
}

void CBusInformation::ReadAttributes(const xml::Document& document) {
  // For an element E and an attribute a, the query becomes //BusInformation/E/@a.
  const _bstr_t path = _bstr_t(L"//BusInformation/") + protocol_.element + L"/@";
  for (std::size_t index = 0; index < address_.size(); ++index) {
    address_[index] = CXMLUtilities::GetNodeValue(
        document, path + protocol_.addressAttributes[index], CXMLUtilities::kRequired);
    if (index == 0) {
      // Only a check: the number is kept as it was written.
      CConversions::to_ulong(address_[index]);
    }
  }
  // Read without kRequired, because GetXML leaves these out when they are empty.
  readAccess_ = CXMLUtilities::GetNodeValue(document, path + kReadAccess);
  writeAccess_ = CXMLUtilities::GetNodeValue(document, path + kWriteAccess);
}
