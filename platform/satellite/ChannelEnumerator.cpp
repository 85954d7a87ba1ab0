#include "platform/satellite/ChannelEnumerator.h"

#include <algorithm>

STDMETHODIMP CChannelEnumerator::Next(ULONG count, VARIANT* items, ULONG* fetched) noexcept {
  if (!items) {
    return E_POINTER;
  }
  ULONG given = 0;
  for (; given < count && next_ < channels_.size(); ++given) {
    items[given].vt = VT_DISPATCH;
    items[given].pdispVal = com::Ptr<IFdtChannel>(channels_[next_++]).Detach();
  }
  if (fetched) {
    *fetched = given;
  }
  return given == count ? S_OK : S_FALSE;
}

STDMETHODIMP CChannelEnumerator::Skip(ULONG count) noexcept {
  const std::size_t skipped = std::min<std::size_t>(count, channels_.size() - next_);
  next_ += skipped;
  return skipped == count ? S_OK : S_FALSE;
}

STDMETHODIMP CChannelEnumerator::Reset() noexcept {
  next_ = 0;
  return S_OK;
}

STDMETHODIMP CChannelEnumerator::Clone(IEnumVARIANT** copy) noexcept {
  return com::Guard([&] {
    *com::Require(copy) = nullptr;
    *copy = com::Make<CChannelEnumerator>(channels_, next_).Detach();
  });
}
