// A user interface that records its updates as "OnUpdateUI(type,text)". They reach it from another
// apartment, for which the FDT and satellite type libraries must be registered.
#pragma once

#include "platform/com/Dual.h"
#include "platform/com/Object.h"
#include "platform/idl/Satellite.h"
#include "testbed/MessagePump.h"
#include "tests/fendral/FakeDtm.h"

class FakeControl : public com::Object<com::Dual<IDtmActiveXControl>, com::Dual<IUpdateUI>>,
                    public CallRecord {
 public:
  // Pumps until there are so many updates, and takes them.
  Calls AwaitUpdates(std::size_t count) {
    (void)testbed::PumpUntil([&] { return GetCalls().size() >= count; });
    return TakeCalls();
  }

 private:
  STDMETHODIMP Init(BSTR, BSTR, IDtm*, VARIANT_BOOL*) noexcept override { return E_NOTIMPL; }
  STDMETHODIMP PrepareToRelease(VARIANT_BOOL*) noexcept override { return E_NOTIMPL; }
  STDMETHODIMP OnUpdateUI(LONG type, VARIANT data) noexcept override {
    return com::Guard([&] { Record("OnUpdateUI", type, _bstr_t(_variant_t(data))); });
  }
};
