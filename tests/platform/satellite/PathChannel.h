// A channel that knows nothing but its path.
#pragma once

#include "platform/com/Dual.h"
#include "platform/com/Object.h"
#include "platform/com/Text.h"
#include "platform/idl/Fdt.h"

class PathChannel : public com::Object<com::Dual<IFdtChannel>> {
 public:
  explicit PathChannel(const _bstr_t& path) : path_(path) {}

  STDMETHODIMP GetChannelPath(BSTR* path) noexcept override {
    // The method is noexcept, so Guard has to turn an exception from the copy into an HRESULT.
    return com::Guard([&] { *path = com::ToBstr(path_); });
  }
  // The output text stays untouched, so a caller has to look at the result first.
  STDMETHODIMP GetChannelParameters(BSTR, BSTR, BSTR*) noexcept override { return E_NOTIMPL; }
  STDMETHODIMP SetChannelParameters(BSTR, BSTR, BSTR, VARIANT_BOOL*) noexcept override {
    return E_NOTIMPL;
  }

 private:
  const _bstr_t path_;
};
