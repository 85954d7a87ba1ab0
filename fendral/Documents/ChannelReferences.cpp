#include "fendral/Documents/ChannelReferences.h"

#include <map>
#include <set>
#include <string>

#include "fendral/Base/StringUtilities.h"
#include "fendral/Interfaces/ChannelMode.h"
#include "fendral/Xml/XMLLoader.h"
#include "fendral/Xml/XMLUtilities.h"
#include "platform/idl/Satellite.h"

namespace {

constexpr std::pair<long, const wchar_t*> kChannelModes[] = {
    {ChannelMode::kCommunication, L"communication"},
    {ChannelMode::kModuleSlot, L"moduleSlot"},
    {ChannelMode::kProcessValue, L"processValue"},
};

constexpr wchar_t kReference[] =
    L"<fdt:ChannelReference xmlns:fdt='x-schema:FDTDataTypesSchema.xml' idref=''>"
    L"%INFORMATION%</fdt:ChannelReference>";

// The flags and the protocols document of a channel.
using ChannelKind = std::pair<long, std::wstring>;

ChannelKind GetKind(IFdtChannel* channel) {
  long flags = 0;
  _bstr_t protocols;
  if (const auto configuration = com::Query<IChannelConfiguration>(channel)) {
    com::Check(configuration->GetInterfaceFlags(&flags));
    // A channel without protocols answers with an error and no text.
    configuration->GetSupportedProtocolsXML(protocols.GetAddress());
  }
  return {flags, com::CStr(protocols)};
}

_bstr_t WriteBusCategories(const _bstr_t& protocols) {
  _bstr_t text;
  for (const xml::Node& protocol :
       xml::SelectNodes(LoadValidatedXml(protocols), L"//fdt:BusCategory")) {
    const _bstr_t id = CXMLUtilities::GetAttributeValue(protocol, {}, L"busCategory");
    text += L"<fdt:BusCategory busCategory='" + xml::Escape(id) + L"'/>";
  }
  return com::IsEmpty(text) ? text : L"<fdt:BusCategories>" + text + L"</fdt:BusCategories>";
}

_bstr_t WriteChannelModes(long flags) {
  _bstr_t text = L"<fdt:ChannelModes>";
  for (const auto& [flag, mode] : kChannelModes) {
    if (flags & flag) {
      text += L"<fdt:ChannelMode channelMode='" + _bstr_t(mode) + L"'/>";
    }
  }
  return text + L"</fdt:ChannelModes>";
}

// A reference without an id. It is parsed, because Wine declares the namespace again on every
// element that is created by itself, which doubles the size of the parameter document.
xml::Node BuildPattern(const ChannelKind& kind) {
  const auto& [flags, protocols] = kind;
  _bstr_t information;
  if (!protocols.empty()) {
    information = L"<fdt:ChannelInformation>" + WriteBusCategories(com::ToText(protocols)) +
                  WriteChannelModes(flags) + L"</fdt:ChannelInformation>";
  }
  return xml::GetRoot(LoadXml(com::ReplaceFirst(kReference, L"%INFORMATION%", information)));
}

std::vector<com::Ptr<IFdtChannel>> GetChannels(IFdtChannelCollection* collection) {
  long count = 0;
  com::Check(com::Require(collection)->get_Count(&count));
  std::vector<com::Ptr<IFdtChannel>> channels;
  for (long index = 1; index <= count; ++index) {
    _variant_t key(index);
    com::Ptr<IFdtChannel> channel;
    if (SUCCEEDED(collection->get_Item(&key, channel.Put())) && channel) {
      channels.push_back(std::move(channel));
    }
  }
  return channels;
}

_bstr_t GetChannelId(IFdtChannel* channel) {
  _bstr_t path;
  com::Check(channel->GetChannelPath(path.GetAddress()));
  return CStringUtilities::SubstringAfterLast(path, L"/");
}

}  // namespace

void AddChannelReferences(const xml::Document& document, IFdtChannelCollection* channels) {
  // Ids are compared here and not in a query, where a quote in one would change its meaning.
  const bool hasTopology = xml::SelectNode(document, L"//InternalTopology");
  std::set<_bstr_t, com::TextLess> referenced;
  for (const xml::Node& id : xml::SelectNodes(document, L"//fdt:ChannelReference/@idref")) {
    referenced.insert(xml::GetValue(id));
  }

  xml::Node references;
  // Channels are mostly of one kind, so each kind is worked out once.
  std::map<ChannelKind, xml::Node> patterns;
  for (const com::Ptr<IFdtChannel>& channel : GetChannels(channels)) {
    const _bstr_t id = GetChannelId(channel);
    if (hasTopology && !referenced.insert(id).second) {
      continue;
    }
    if (!references) {
      references = xml::CreateElement(document, L"fdt:ChannelReferences", kFdtDataTypesNamespace);
      CXMLUtilities::AppendChildAt(document, L"//DtmDevice", references, CXMLUtilities::kMove,
                                   CXMLUtilities::kAsFirst);
    }
    const auto [pattern, isNew] = patterns.try_emplace(GetKind(channel));
    if (isNew) {
      pattern->second = BuildPattern(pattern->first);
    }
    const xml::Node reference = xml::Clone(pattern->second);
    xml::SetAttribute(reference, L"idref", id);
    xml::AppendChild(references, reference);
  }
}
