// Makes a COM object an ActiveX control whose window is a dialog. The object holds one of these as
// a member, offers what FindInterface finds, and destroys the dialog in its FinalRelease.
#pragma once

#include <ocidl.h>

#include "platform/ui/ControlClass.h"
#include "platform/ui/ControlFacet.h"
#include "platform/ui/ControlPicture.h"
#include "platform/ui/Dialog.h"

namespace ui {

class ActiveXControl final : public ControlFacet<IOleObject, IOleControl, IOleInPlaceObject,
                                                 IOleInPlaceActiveObject, IQuickActivate> {
 public:
  struct Description {
    CLSID classId;
    IID defaultInterface;
    int dialogTemplate;
    SIZE dialogUnits;  // The size that the control asks for.
  };

  static constexpr DWORD kMiscStatus = OLEMISC_RECOMPOSEONRESIZE | OLEMISC_CANTLINKINSIDE |
                                       OLEMISC_INSIDEOUT | OLEMISC_ACTIVATEWHENVISIBLE |
                                       OLEMISC_SETCLIENTSITEFIRST;

  // The dialog has its window while the control is active in place.
  ActiveXControl(com::ObjectBase& owner, Dialog& dialog, const Description& description);

  IUnknown* FindInterface(REFIID id);

  // Takes the dialog's messages that the object leaves unhandled.
  Result OnMessage(const Message& message);

  // IOleObject
  STDMETHODIMP SetClientSite(IOleClientSite* site) noexcept override;
  STDMETHODIMP GetClientSite(IOleClientSite** site) noexcept override {
    return Answer(site, clientSite_);
  }
  STDMETHODIMP SetHostNames(LPCOLESTR, LPCOLESTR) noexcept override { return S_OK; }
  STDMETHODIMP Close(DWORD) noexcept override;
  STDMETHODIMP SetMoniker(DWORD, IMoniker*) noexcept override { return E_NOTIMPL; }
  STDMETHODIMP GetMoniker(DWORD, DWORD, IMoniker** moniker) noexcept override {
    return Answer(moniker, nullptr, E_NOTIMPL);
  }
  STDMETHODIMP InitFromData(IDataObject*, BOOL, DWORD) noexcept override { return E_NOTIMPL; }
  STDMETHODIMP GetClipboardData(DWORD, IDataObject** data) noexcept override {
    return Answer(data, nullptr, E_NOTIMPL);
  }
  STDMETHODIMP DoVerb(LONG verb, MSG*, IOleClientSite*, LONG, HWND, LPCRECT) noexcept override;
  STDMETHODIMP EnumVerbs(IEnumOLEVERB** verbs) noexcept override {
    return OleRegEnumVerbs(description_.classId, verbs);
  }
  STDMETHODIMP Update() noexcept override { return S_OK; }
  STDMETHODIMP IsUpToDate() noexcept override { return S_OK; }
  STDMETHODIMP GetUserClassID(CLSID* classId) noexcept override {
    return class_.GetClassID(classId);
  }
  STDMETHODIMP GetUserType(DWORD form, LPOLESTR* name) noexcept override {
    return OleRegGetUserType(description_.classId, form, name);
  }
  STDMETHODIMP SetExtent(DWORD aspect, SIZEL* extent) noexcept override {
    return picture_.SetExtent(aspect, extent);
  }
  STDMETHODIMP GetExtent(DWORD aspect, SIZEL* extent) noexcept override {
    return picture_.GetExtent(aspect, -1, nullptr, extent);
  }
  STDMETHODIMP Advise(IAdviseSink* sink, DWORD* cookie) noexcept override;
  STDMETHODIMP Unadvise(DWORD cookie) noexcept override;
  STDMETHODIMP EnumAdvise(IEnumSTATDATA** connections) noexcept override;
  STDMETHODIMP GetMiscStatus(DWORD, DWORD* status) noexcept override {
    return Answer(status, kMiscStatus);
  }
  STDMETHODIMP SetColorScheme(LOGPALETTE*) noexcept override { return E_NOTIMPL; }

  // IOleControl. The control has no mnemonics, ambient properties or events.
  STDMETHODIMP GetControlInfo(CONTROLINFO*) noexcept override { return E_NOTIMPL; }
  STDMETHODIMP OnMnemonic(MSG*) noexcept override { return E_NOTIMPL; }
  STDMETHODIMP OnAmbientPropertyChange(DISPID) noexcept override { return S_OK; }
  STDMETHODIMP FreezeEvents(BOOL) noexcept override { return S_OK; }

  // IOleInPlaceObject
  STDMETHODIMP GetWindow(HWND* window) noexcept override {
    return Answer(window, dialog_.Handle(), dialog_.Handle() ? S_OK : E_FAIL);
  }
  STDMETHODIMP ContextSensitiveHelp(BOOL) noexcept override { return E_NOTIMPL; }
  STDMETHODIMP InPlaceDeactivate() noexcept override;
  STDMETHODIMP UIDeactivate() noexcept override;
  STDMETHODIMP SetObjectRects(LPCRECT position, LPCRECT clip) noexcept override;
  STDMETHODIMP ReactivateAndUndo() noexcept override { return INPLACE_E_NOTUNDOABLE; }

  // IOleInPlaceActiveObject
  STDMETHODIMP TranslateAccelerator(MSG*) noexcept override { return S_FALSE; }
  STDMETHODIMP OnFrameWindowActivate(BOOL) noexcept override { return S_OK; }
  STDMETHODIMP OnDocWindowActivate(BOOL active) noexcept override {
    return active ? S_OK : UIDeactivate();
  }
  STDMETHODIMP ResizeBorder(LPCRECT, IOleInPlaceUIWindow*, BOOL) noexcept override { return S_OK; }
  STDMETHODIMP EnableModeless(BOOL) noexcept override { return S_OK; }

  // IQuickActivate
  STDMETHODIMP QuickActivate(QACONTAINER* container, QACONTROL* control) noexcept override;
  STDMETHODIMP SetContentExtent(SIZEL* extent) noexcept override {
    return SetExtent(DVASPECT_CONTENT, extent);
  }
  STDMETHODIMP GetContentExtent(SIZEL* extent) noexcept override {
    return GetExtent(DVASPECT_CONTENT, extent);
  }

 private:
  void ActivateInPlace();
  void ActivateUI();
  IOleAdviseHolder* GetAdviseHolder();

  Dialog& dialog_;
  const Description description_;
  ControlClass class_;
  ControlPicture picture_;
  com::Ptr<IOleClientSite> clientSite_;
  com::Ptr<IOleAdviseHolder> adviseHolder_;
  com::Ptr<IOleInPlaceSite> inPlaceSite_;  // Set while the control is active in place.
  bool uiActive_ = false;
};

}  // namespace ui
