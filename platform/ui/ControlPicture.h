// The size of a windowed ActiveX control, and what a container gets to see of it without its
// window: a blank face that never changes, and no data to transfer.
#pragma once

#include <oleidl.h>

#include "platform/ui/ControlFacet.h"

namespace ui {

class ControlPicture final : public ControlFacet<IViewObject2, IDataObject> {
 public:
  ControlPicture(com::ObjectBase& owner, SIZE dialogUnits);

  IUnknown* FindInterface(REFIID id) {
    return FirstOf({Offer<IViewObject2, IViewObject>(id), Offer<IDataObject>(id)});
  }

  // In hundredths of a millimetre.
  HRESULT SetExtent(DWORD aspect, const SIZEL* extent) noexcept;

  // IViewObject2
  STDMETHODIMP Draw(DWORD aspect, LONG, void*, DVTARGETDEVICE*, HDC, HDC context,
                    const RECTL* bounds, const RECTL*, BOOL(CALLBACK*)(ULONG_PTR),
                    ULONG_PTR) noexcept override;
  STDMETHODIMP GetColorSet(DWORD, LONG, void*, DVTARGETDEVICE*, HDC,
                           LOGPALETTE** colors) noexcept override {
    return Answer(colors, nullptr, S_FALSE);
  }
  STDMETHODIMP Freeze(DWORD, LONG, void*, DWORD*) noexcept override { return E_NOTIMPL; }
  STDMETHODIMP Unfreeze(DWORD) noexcept override { return E_NOTIMPL; }
  STDMETHODIMP SetAdvise(DWORD aspects, DWORD flags, IAdviseSink* sink) noexcept override;
  STDMETHODIMP GetAdvise(DWORD* aspects, DWORD* flags, IAdviseSink** sink) noexcept override;
  STDMETHODIMP GetExtent(DWORD aspect, LONG, DVTARGETDEVICE*, SIZEL* extent) noexcept override {
    return aspect == DVASPECT_CONTENT ? Answer(extent, extent_) : DV_E_DVASPECT;
  }

  // IDataObject
  STDMETHODIMP GetData(FORMATETC*, STGMEDIUM*) noexcept override { return DV_E_FORMATETC; }
  STDMETHODIMP GetDataHere(FORMATETC*, STGMEDIUM*) noexcept override { return DV_E_FORMATETC; }
  STDMETHODIMP QueryGetData(FORMATETC*) noexcept override { return DV_E_FORMATETC; }
  STDMETHODIMP GetCanonicalFormatEtc(FORMATETC*, FORMATETC*) noexcept override { return E_NOTIMPL; }
  STDMETHODIMP SetData(FORMATETC*, STGMEDIUM*, BOOL) noexcept override { return E_NOTIMPL; }
  STDMETHODIMP EnumFormatEtc(DWORD, IEnumFORMATETC** formats) noexcept override {
    return Answer(formats, nullptr, E_NOTIMPL);
  }
  STDMETHODIMP DAdvise(FORMATETC*, DWORD, IAdviseSink*, DWORD* cookie) noexcept override {
    return Answer(cookie, 0, OLE_E_ADVISENOTSUPPORTED);
  }
  STDMETHODIMP DUnadvise(DWORD) noexcept override { return OLE_E_ADVISENOTSUPPORTED; }
  STDMETHODIMP EnumDAdvise(IEnumSTATDATA** connections) noexcept override {
    return Answer(connections, nullptr, OLE_E_ADVISENOTSUPPORTED);
  }

 private:
  SIZEL extent_;
  DWORD adviseAspects_ = 0;
  DWORD adviseFlags_ = 0;
  com::Ptr<IAdviseSink> adviseSink_;
};

}  // namespace ui
