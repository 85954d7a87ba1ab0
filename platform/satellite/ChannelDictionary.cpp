#include "platform/satellite/ChannelDictionary.h"

#include "platform/satellite/ChannelEnumerator.h"

STDMETHODIMP CChannelDictionary::get_Item(VARIANT* key, IFdtChannel** channel) noexcept {
  return com::Guard([&] {
    *com::Require(channel) = nullptr;
    *channel = Find(com::Require(key)).Detach();
    return *channel ? S_OK : E_INVALIDARG;
  });
}

STDMETHODIMP CChannelDictionary::get_Count(LONG* count) noexcept {
  return com::Guard([&] { *com::Require(count) = static_cast<LONG>(channels_.size()); });
}

STDMETHODIMP CChannelDictionary::get__NewEnum(IUnknown** enumerator) noexcept {
  return com::Guard([&] {
    *com::Require(enumerator) = nullptr;
    *enumerator = com::Make<CChannelEnumerator>(channels_).Detach();
  });
}

STDMETHODIMP CChannelDictionary::Add(BSTR name, IUnknown* channel) noexcept {
  return com::Guard([&] {
    const auto added = com::Query<IFdtChannel>(com::Require(channel));
    com::Check(added ? S_OK : E_NOINTERFACE);
    const _bstr_t key = com::FromBstr(name);
    if (const auto known = indexes_.find(key); known != indexes_.end()) {
      channels_[known->second] = added;
    } else {
      channels_.push_back(added);
      indexes_.emplace(key, channels_.size() - 1);
    }
  });
}

STDMETHODIMP CChannelDictionary::RemoveAll() noexcept {
  // A channel that goes finds the dictionary already empty.
  const auto removed = std::exchange(channels_, {});
  indexes_.clear();
  return S_OK;
}

com::Ptr<IFdtChannel> CChannelDictionary::Find(VARIANT* key) const {
  // Scripts pass their variables by reference, and small numbers in small types.
  _variant_t value;
  com::Check(VariantCopyInd(&value, key));
  if (value.vt == VT_BSTR) {
    const auto known = indexes_.find(com::FromBstr(value.bstrVal));
    return known != indexes_.end() ? channels_[known->second] : nullptr;
  }
  if (FAILED(VariantChangeType(&value, &value, 0, VT_I4)) || value.lVal < 1 ||
      std::cmp_greater(value.lVal, channels_.size())) {
    return nullptr;
  }
  return channels_[value.lVal - 1];
}
