// A user interface without a window, which records its updates.
#pragma once

#include "platform/com/Dual.h"
#include "platform/idl/Fdt.h"
#include "platform/idl/Satellite.h"
#include "testbed/Recorder.h"

class TestControl
    : public testbed::RecordingObject<com::Dual<IDtmActiveXControl>, com::Dual<IUpdateUI>> {
  STDMETHODIMP Init(BSTR, BSTR, IDtm*, VARIANT_BOOL*) noexcept override { return E_NOTIMPL; }
  STDMETHODIMP PrepareToRelease(VARIANT_BOOL*) noexcept override { return E_NOTIMPL; }
  STDMETHODIMP OnUpdateUI(long, VARIANT data) noexcept override {
    // The text is read from bstrVal without a look at vt, so an update must carry a string. The
    // type number is dropped and the text alone is recorded.
    return Receive(__func__, {data.bstrVal});
  }
};
