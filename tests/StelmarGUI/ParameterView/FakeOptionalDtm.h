// A DTM that offers the optional interfaces itself, and the services through another object.
#pragma once

#include "platform/idl/OptionalServices.h"
#include "testbed/FakeDtm.h"

class FakeOptionalDtm final : public testbed::FakeDtmBase<com::Dual<IDTMRegistrationServices>,
                                                          com::Dual<IDTMInformationServices>> {
 public:
  explicit FakeOptionalDtm(IDTMBaseServices* services) : services_(services) {}

  STDMETHODIMP Reserved7() override { return E_NOTIMPL; }
  STDMETHODIMP Reserved9() override { return E_NOTIMPL; }
  STDMETHODIMP Reserved10() override { return E_NOTIMPL; }
  STDMETHODIMP Reserved11() override { return E_NOTIMPL; }
  STDMETHODIMP Reserved12() override { return E_NOTIMPL; }
  STDMETHODIMP Reserved13() override { return E_NOTIMPL; }

 private:
  IUnknown* FindInterface(REFIID id) override {
    return id == __uuidof(IDTMBaseServices) ? services_.Get() : FakeDtmBase::FindInterface(id);
  }

  com::Ptr<IDTMBaseServices> services_;
};
