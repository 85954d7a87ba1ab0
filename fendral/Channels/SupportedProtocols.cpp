#include "fendral/Channels/SupportedProtocols.h"

#include <algorithm>

#include "platform/com/Xml.h"

namespace {

constexpr wchar_t kStart[] =
    LR"(<?xml version="1.0"?>)"
    LR"(<FDT xmlns="x-schema:DTMProtocolsSchema.xml" xmlns:fdt="x-schema:FDTDataTypesSchema.xml">)"
    LR"(<fdt:BusCategories>)";
constexpr wchar_t kEnd[] = L"</fdt:BusCategories></FDT>";

}  // namespace

bool CSupportedProtocols::Contains(const _bstr_t& id) const {
  return std::ranges::any_of(protocols_, [&](const Protocol& protocol) {
    return com::EqualsIgnoringCase(protocol.id, id);
  });
}

_bstr_t CSupportedProtocols::GetXML() const {
  std::wstring text = kStart;
  for (const auto& [id, name] : protocols_) {
    text.append(LR"(<fdt:BusCategory busCategory=")")
        .append(com::TextView(xml::Escape(id)))
        .append(LR"(" busCategoryName=")")
        .append(com::TextView(xml::Escape(name)))
        .append(LR"("><fdt:CommunicationTypeEntry communicationType="supported"/>)")
        .append(L"</fdt:BusCategory>");
  }
  return com::ToText(text.append(kEnd));
}
