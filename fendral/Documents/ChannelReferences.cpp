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

// Channels mostly share their flags and protocols, so each pair of them is worked out once.
using InformationCache = std::map<std::pair<long, std::wstring>, xml::Node>;

xml::Node CreateElement(const xml::Node& context, const wchar_t* name) {
  return xml::CreateElement(context, name, kFdtDataTypesNamespace);
}

xml::Node AppendElement(const xml::Node& parent, const wchar_t* name) {
  const xml::Node element = CreateElement(parent, name);
  xml::AppendChild(parent, element);
  return element;
}

xml::Node BuildChannelInformation(const xml::Node& context, long flags, const _bstr_t& protocols) {
  const xml::Node information = CreateElement(context, L"fdt:ChannelInformation");
  const std::vector<xml::Node> supported =
      xml::SelectNodes(LoadValidatedXml(protocols), L"//fdt:BusCategory");
  if (!supported.empty()) {
    const xml::Node categories = AppendElement(information, L"fdt:BusCategories");
    for (const xml::Node& protocol : supported) {
      xml::SetAttribute(AppendElement(categories, L"fdt:BusCategory"), L"busCategory",
                        CXMLUtilities::GetAttributeValue(protocol, {}, L"busCategory"));
    }
  }
  const xml::Node modes = AppendElement(information, L"fdt:ChannelModes");
  for (const auto& [flag, mode] : kChannelModes) {
    if (flags & flag) {
      xml::SetAttribute(AppendElement(modes, L"fdt:ChannelMode"), L"channelMode", mode);
    }
  }
  return information;
}

void FillChannelInformation(IFdtChannel* channel, const xml::Node& reference,
                            InformationCache& cache) {
  const auto configuration = com::Query<IChannelConfiguration>(channel);
  if (!configuration) {
    return;
  }
  long flags = 0;
  com::Check(configuration->GetInterfaceFlags(&flags));
  // A channel without protocols answers with an error and no text.
  _bstr_t protocols;
  configuration->GetSupportedProtocolsXML(protocols.GetAddress());
  if (com::IsEmpty(protocols)) {
    return;
  }
  xml::Node& information = cache[{flags, com::CStr(protocols)}];
  if (!information) {
    information = BuildChannelInformation(reference, flags, protocols);
  }
  xml::AppendChild(reference, xml::Clone(information));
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
  InformationCache cache;
  for (const com::Ptr<IFdtChannel>& channel : GetChannels(channels)) {
    const _bstr_t id = GetChannelId(channel);
    if (hasTopology && !referenced.insert(id).second) {
      continue;
    }
    if (!references) {
      references = CreateElement(document, L"fdt:ChannelReferences");
      CXMLUtilities::AppendChildAt(document, L"//DtmDevice", references, CXMLUtilities::kMove,
                                   CXMLUtilities::kAsFirst);
    }
    const xml::Node reference = AppendElement(references, L"fdt:ChannelReference");
    xml::SetAttribute(reference, L"idref", id);
    FillChannelInformation(channel, reference, cache);
  }
}
