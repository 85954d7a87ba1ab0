// The DTM of a HART field device, made with com::Make, as far as a communication DTM meets it: a
// parameter document, and the callbacks that take a channel's answers. It offers those of FDT 1.2.1
// unless IFdtCommunicationEvents2 is withheld.
#pragma once

#include "platform/com/Dual.h"
#include "platform/idl/Fdt.h"
#include "testbed/Recorder.h"

namespace testbed {

inline constexpr wchar_t kHartProtocol[] = L"036D1498-387B-11D4-86E1-00E0987270B9";

class ChildDtm : public RecordingObject<com::Dual<IDtm>, com::Dual<IDtmParameter>,
                                        com::Dual<IFdtCommunicationEvents>,
                                        com::Dual<IFdtCommunicationEvents2>> {
 public:
  // A "Transmitter" with the slave address 0, which requires the protocol of its parent.
  explicit ChildDtm(const _bstr_t& tag = L"TT-101", const _bstr_t& protocolId = kHartProtocol);

  // What GetParameters answers and SetParameters replaces.
  _bstr_t parameters;

 private:
  STDMETHODIMP GetParameters(BSTR path, BSTR* document) noexcept override;
  STDMETHODIMP SetParameters(BSTR path, BSTR document, VARIANT_BOOL* result) noexcept override;

  STDMETHODIMP OnAbort(BSTR reference) noexcept override;
  STDMETHODIMP OnConnectResponse(BSTR invokeId, BSTR response) noexcept override;
  STDMETHODIMP OnConnectResponse2(BSTR invokeId, BSTR parentVersion,
                                  BSTR response) noexcept override;
  STDMETHODIMP OnDisconnectResponse(BSTR invokeId, BSTR response) noexcept override;
  STDMETHODIMP OnTransactionResponse(BSTR invokeId, BSTR response) noexcept override;

  // The topology hands a child out as an IDtm, but only a frame would call these.
  STDMETHODIMP Environment(BSTR, IFdtContainer*, VARIANT_BOOL*) noexcept final { return E_NOTIMPL; }
  STDMETHODIMP InitNew(BSTR, VARIANT_BOOL*) noexcept final { return E_NOTIMPL; }
  STDMETHODIMP Config(BSTR, VARIANT_BOOL*) noexcept final { return E_NOTIMPL; }
  STDMETHODIMP SetCommunication(IFdtCommunication*, VARIANT_BOOL*) noexcept final {
    return E_NOTIMPL;
  }
  STDMETHODIMP PrepareToRelease(VARIANT_BOOL*) noexcept final { return E_NOTIMPL; }
  STDMETHODIMP PrepareToReleaseCommunication(VARIANT_BOOL*) noexcept final { return E_NOTIMPL; }
  STDMETHODIMP ReleaseCommunication(VARIANT_BOOL*) noexcept final { return E_NOTIMPL; }
  STDMETHODIMP PrepareToDelete(VARIANT_BOOL*) noexcept final { return E_NOTIMPL; }
  STDMETHODIMP SetLanguage(long, VARIANT_BOOL*) noexcept final { return E_NOTIMPL; }
  STDMETHODIMP GetFunctions(BSTR, BSTR*) noexcept final { return E_NOTIMPL; }
  STDMETHODIMP InvokeFunctionRequest(BSTR, BSTR, VARIANT_BOOL*) noexcept final { return E_NOTIMPL; }
  STDMETHODIMP PrivateDialogEnabled(VARIANT_BOOL, VARIANT_BOOL*) noexcept final {
    return E_NOTIMPL;
  }
};

}  // namespace testbed
