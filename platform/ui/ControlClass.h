// What an ActiveX control without properties tells about its class, and its persistence: every
// medium is accepted and nothing is stored.
#pragma once

#include <ocidl.h>

#include "platform/com/Dual.h"
#include "platform/ui/ControlFacet.h"

namespace ui {

class ControlClass final
    : public ControlFacet<IPersistStreamInit, IPersistStorage, IPersistPropertyBag,
                          IProvideClassInfo2, ISpecifyPropertyPages, ISupportErrorInfo> {
 public:
  ControlClass(com::ObjectBase& owner, REFCLSID classId, REFIID defaultInterface)
      : ControlFacet(owner), classId_(classId), defaultInterface_(defaultInterface) {}

  IUnknown* FindInterface(REFIID id) {
    return FirstOf({Offer<IPersistStreamInit, IPersist>(id), Offer<IPersistStorage>(id),
                    Offer<IPersistPropertyBag>(id),
                    Offer<IProvideClassInfo2, IProvideClassInfo>(id),
                    Offer<ISpecifyPropertyPages>(id), Offer<ISupportErrorInfo>(id)});
  }

  // IPersistStreamInit, and what the other two kinds of persistence share with it.
  STDMETHODIMP GetClassID(CLSID* classId) noexcept override { return Answer(classId, classId_); }
  STDMETHODIMP IsDirty() noexcept override { return S_FALSE; }
  STDMETHODIMP InitNew() noexcept override { return S_OK; }
  STDMETHODIMP Load(IStream*) noexcept override { return S_OK; }
  STDMETHODIMP Save(IStream*, BOOL) noexcept override { return S_OK; }
  STDMETHODIMP GetSizeMax(ULARGE_INTEGER* size) noexcept override {
    return Answer(size, ULARGE_INTEGER{});
  }

  // IPersistStorage
  STDMETHODIMP InitNew(IStorage*) noexcept override { return S_OK; }
  STDMETHODIMP Load(IStorage*) noexcept override { return S_OK; }
  STDMETHODIMP Save(IStorage*, BOOL) noexcept override { return S_OK; }
  STDMETHODIMP SaveCompleted(IStorage*) noexcept override { return S_OK; }
  STDMETHODIMP HandsOffStorage() noexcept override { return S_OK; }

  // IPersistPropertyBag
  STDMETHODIMP Load(IPropertyBag*, IErrorLog*) noexcept override { return S_OK; }
  STDMETHODIMP Save(IPropertyBag*, BOOL, BOOL) noexcept override { return S_OK; }

  // IProvideClassInfo2. The control has no events.
  STDMETHODIMP GetClassInfo(ITypeInfo** info) noexcept override {
    return com::Guard([&] {
      *com::Require(info) = nullptr;
      *info = com::FindTypeInfo(classId_).Detach();
    });
  }
  STDMETHODIMP GetGUID(DWORD, GUID* id) noexcept override { return Answer(id, GUID_NULL, E_FAIL); }

  // ISpecifyPropertyPages
  STDMETHODIMP GetPages(CAUUID* pages) noexcept override { return Answer(pages, CAUUID{}); }

  // ISupportErrorInfo
  STDMETHODIMP InterfaceSupportsErrorInfo(REFIID id) noexcept override {
    return id == defaultInterface_ ? S_OK : S_FALSE;
  }

 private:
  const CLSID classId_;
  const IID defaultInterface_;
};

}  // namespace ui
