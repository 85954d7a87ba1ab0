// Walks the channels that a dictionary held when the walk was asked for.
#pragma once

#include <vector>

#include "platform/com/Object.h"
#include "platform/idl/Fdt.h"

class CChannelEnumerator : public com::Object<IEnumVARIANT> {
 public:
  explicit CChannelEnumerator(std::vector<com::Ptr<IFdtChannel>> channels, std::size_t next = 0)
      : channels_(std::move(channels)), next_(next) {}

  STDMETHODIMP Next(ULONG count, VARIANT* items, ULONG* fetched) noexcept override;
  STDMETHODIMP Skip(ULONG count) noexcept override;
  STDMETHODIMP Reset() noexcept override;
  STDMETHODIMP Clone(IEnumVARIANT** copy) noexcept override;

 private:
  const std::vector<com::Ptr<IFdtChannel>> channels_;
  std::size_t next_;
};
