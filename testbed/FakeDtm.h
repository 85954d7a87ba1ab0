// The side of a DTM that a parameter view talks to. Its items are texts that its owner sets.
#pragma once

#include "platform/com/Dual.h"
#include "platform/idl/Satellite.h"
#include "testbed/Recorder.h"

namespace testbed {

// What the services share with the two optional interfaces.
template <class... Bases>
class FakeDtmBase : public RecordingObject<Bases...> {
 public:
  // Any nonzero flag is recorded as "lock", and only zero as "no lock". There is room for one
  // control, so a second registration replaces the first.
  STDMETHODIMP RegisterActiveXControl(BSTR guiId, BSTR invokeId, IUnknown* control,
                                      VARIANT_BOOL lock, VARIANT_BOOL* result) override {
    return this->Receive("Register", {guiId, invokeId, lock ? L"lock" : L"no lock"}, result, [&] {
      registered = control;
      return true;
    });
  }
  STDMETHODIMP UnregisterActiveXControl(BSTR invokeId, VARIANT_BOOL unlock,
                                        VARIANT_BOOL* result) override {
    // The control is dropped before the call is recorded, whatever the answer will be. The invoke
    // id is not compared, so any id drops it.
    registered.Reset();
    return this->Receive("Unregister", {invokeId, unlock ? L"unlock" : L"no unlock"}, result);
  }
  STDMETHODIMP GetDTMInfo(BSTR* text) override {
    return this->Receive("GetDTMInfo", {}, text, [&] { return information; });
  }
  // Only one key has a translation. Any other comes back marked, as UI_TEXT_7 does as ##UI_TEXT_7.
  // These calls are not recorded.
  STDMETHODIMP TranslateText(BSTR key, BSTR* text) override {
    *text = com::ToBstr(com::Equals(key, L"UI_TEXT_0") ? connectedText : L"##" + _bstr_t(key));
    return S_OK;
  }

  _bstr_t information = L"<DTMInfo name='Name' state='Configured' userLevel='planningEngineer'/>";
  _bstr_t connectedText = L"Connected";
  com::Ptr<IUnknown> registered;
};

class FakeDtm final : public FakeDtmBase<com::Dual<IDTMBaseServices>> {
 public:
  STDMETHODIMP GetItem(BSTR name, VARIANT* value) override {
    // Every name but LayoutDescription gets the data set. Detach hands the text to the caller,
    // since the temporary variant would otherwise free it at the end of the statement.
    return Receive("GetItem", {name}, [&] {
      *value = _variant_t(com::Equals(name, L"LayoutDescription") ? layout : dataSet).Detach();
    });
  }
  STDMETHODIMP SetItem(BSTR name, VARIANT value, VARIANT_BOOL* result) override {
    // The value is recorded but does not reach dataSet, so GetItem goes on answering the owner's
    // text. bstrVal is read only for VT_BSTR, because the union holds something else for other
    // types.
    return Receive("SetItem", {name, value.vt == VT_BSTR ? value.bstrVal : L"(none)"}, result);
  }
  STDMETHODIMP CloseRequest(BSTR invokeId) override { return Receive("CloseRequest", {invokeId}); }
  STDMETHODIMP LockDataSet(VARIANT_BOOL* result) override { return Receive("Lock", {}, result); }
  STDMETHODIMP UnlockDataSet(VARIANT_BOOL* result) override {
    return Receive("Unlock", {}, result);
  }
  STDMETHODIMP GetVersionInfo(BSTR*) override { return E_NOTIMPL; }

  _bstr_t layout;
  _bstr_t dataSet;
};

}  // namespace testbed
