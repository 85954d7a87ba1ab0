// The channels of one DTM by name, in the order in which they were added. The frame gets this
// object as the DTM's channel collection.
#pragma once

#include <map>
#include <vector>

#include "platform/com/Dual.h"
#include "platform/com/Object.h"
#include "platform/com/Text.h"
#include "platform/idl/Fdt.h"
#include "platform/idl/Satellite.h"

class CChannelDictionary
    : public com::Object<com::Dual<IFdtChannelCollection>, com::Dual<IChannelDictionaryAdmin>> {
 public:
  // The key is a name or a position from 1. One that finds nothing gets E_INVALIDARG.
  STDMETHODIMP get_Item(VARIANT* key, IFdtChannel** channel) noexcept override;
  STDMETHODIMP get_Count(LONG* count) noexcept override;
  STDMETHODIMP get__NewEnum(IUnknown** enumerator) noexcept override;

  // A name that is in use keeps its position and gets the new channel.
  STDMETHODIMP Add(BSTR name, IUnknown* channel) noexcept override;
  STDMETHODIMP RemoveAll() noexcept override;

 private:
  com::Ptr<IFdtChannel> Find(VARIANT* key) const;

  std::vector<com::Ptr<IFdtChannel>> channels_;
  std::map<_bstr_t, std::size_t, com::TextLess> indexes_;
};
