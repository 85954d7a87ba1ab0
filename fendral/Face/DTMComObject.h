// The COM object of a DTM. It holds the device's DTM object, a class derived from CDTMBase, and
// passes every call on to it. A COM class names the interfaces of its own after the device.
#pragma once

#include <ocidl.h>

#include "fendral/Face/DTMBase.h"
#include "platform/com/Dual.h"
#include "platform/com/Object.h"
#include "platform/com/Paths.h"
#include "platform/idl/Satellite.h"

template <std::derived_from<CDTMBase> Device, class... OwnInterfaces>
class CDTMComObject
    : public com::Object<com::Dual<IDtm>, com::Dual<IDtm2>, com::Dual<IDtmInformation>,
                         com::Dual<IDtmInformation2>, com::Dual<IDtmParameter>,
                         com::Dual<IDtmChannel>, com::Dual<IDtmActiveXInformation>,
                         IPersistStreamInit, com::Dual<IDTMBaseServices>, com::Dual<IFdtEvents>,
                         com::Dual<ILinkedDTMList>, OwnInterfaces...> {
 public:
  // IDtm
  STDMETHODIMP Environment(BSTR systemTag, IFdtContainer* container,
                           VARIANT_BOOL* result) noexcept final {
    return dtm_._Environment(systemTag, container, result);
  }
  STDMETHODIMP InitNew(BSTR deviceType, VARIANT_BOOL* result) noexcept final {
    return dtm_._InitNew(deviceType, result);
  }
  STDMETHODIMP Config(BSTR userInfo, VARIANT_BOOL* result) noexcept final {
    return dtm_._Config(userInfo, result);
  }
  STDMETHODIMP SetCommunication(IFdtCommunication* communication,
                                VARIANT_BOOL* result) noexcept final {
    return dtm_._SetCommunication(communication, result);
  }
  STDMETHODIMP PrepareToRelease(VARIANT_BOOL* result) noexcept final {
    return dtm_._PrepareToRelease(result);
  }
  STDMETHODIMP PrepareToReleaseCommunication(VARIANT_BOOL* result) noexcept final {
    return dtm_._PrepareToReleaseCommunication(result);
  }
  STDMETHODIMP ReleaseCommunication(VARIANT_BOOL* result) noexcept final {
    return dtm_._ReleaseCommunication(result);
  }
  STDMETHODIMP PrepareToDelete(VARIANT_BOOL* result) noexcept final {
    return dtm_._PrepareToDelete(result);
  }
  STDMETHODIMP SetLanguage(long languageId, VARIANT_BOOL* result) noexcept final {
    return dtm_._SetLanguage(languageId, result);
  }
  STDMETHODIMP GetFunctions(BSTR operationState, BSTR* functions) noexcept final {
    return dtm_._GetFunctions(operationState, functions);
  }
  STDMETHODIMP InvokeFunctionRequest(BSTR invokeId, BSTR functionCall,
                                     VARIANT_BOOL* result) noexcept final {
    return dtm_._InvokeFunctionRequest(invokeId, functionCall, result);
  }
  STDMETHODIMP PrivateDialogEnabled(VARIANT_BOOL enabled, VARIANT_BOOL* result) noexcept final {
    return dtm_._PrivateDialogEnabled(enabled, result);
  }

  // IDtm2
  STDMETHODIMP Environment2(BSTR systemTag, IFdtContainer* container, BSTR fdtVersion,
                            VARIANT_BOOL* result) noexcept final {
    return dtm_._Environment2(systemTag, container, fdtVersion, result);
  }
  STDMETHODIMP SetSystemGuiLabel(BSTR label, VARIANT_BOOL* result) noexcept final {
    return dtm_._SetSystemGuiLabel(label, result);
  }

  // IDtmInformation and IDtmInformation2
  STDMETHODIMP GetInformation(BSTR* information) noexcept final {
    return dtm_._GetInformation(information);
  }
  STDMETHODIMP GetDeviceIdentificationInformation(BSTR deviceType, BSTR protocolId,
                                                  BSTR* identification) noexcept final {
    return dtm_._GetDeviceIdentificationInformation(deviceType, protocolId, identification);
  }

  // IDtmParameter, IDtmChannel and IDtmActiveXInformation
  STDMETHODIMP GetParameters(BSTR path, BSTR* parameters) noexcept final {
    return dtm_._GetParameters(path, parameters);
  }
  STDMETHODIMP SetParameters(BSTR path, BSTR parameters, VARIANT_BOOL* result) noexcept final {
    return dtm_._SetParameters(path, parameters, result);
  }
  STDMETHODIMP GetChannels(IFdtChannelCollection** channels) noexcept final {
    return dtm_._GetChannels(channels);
  }
  STDMETHODIMP GetActiveXGuid(BSTR functionCall, BSTR* classId) noexcept final {
    return dtm_._GetActiveXGuid(functionCall, classId);
  }
  STDMETHODIMP GetActiveXProgId(BSTR functionCall, BSTR* progId) noexcept final {
    return dtm_._GetActiveXProgId(functionCall, progId);
  }

  // IPersistStreamInit
  STDMETHODIMP GetClassID(CLSID* classId) noexcept final { return dtm_._GetClassID(classId); }
  STDMETHODIMP IsDirty() noexcept final { return dtm_._IsDirty(); }
  STDMETHODIMP Load(IStream* stream) noexcept final { return dtm_._Load(stream); }
  STDMETHODIMP Save(IStream* stream, BOOL clearDirty) noexcept final {
    return dtm_._Save(stream, clearDirty);
  }
  STDMETHODIMP GetSizeMax(ULARGE_INTEGER* size) noexcept final { return dtm_._GetSizeMax(size); }
  STDMETHODIMP InitNew() noexcept final { return dtm_._InitNew(); }

  // IDTMBaseServices
  STDMETHODIMP CloseRequest(BSTR invokeId) noexcept final { return dtm_._CloseRequest(invokeId); }
  STDMETHODIMP TranslateText(BSTR key, BSTR* text) noexcept final {
    return dtm_._TranslateText(key, text);
  }
  STDMETHODIMP LockDataSet(VARIANT_BOOL* result) noexcept final {
    return dtm_._LockDataSet(result);
  }
  STDMETHODIMP UnlockDataSet(VARIANT_BOOL* result) noexcept final {
    return dtm_._UnlockDataSet(result);
  }
  STDMETHODIMP GetVersionInfo(BSTR* versionInfo) noexcept final {
    return dtm_._GetVersionInfo(versionInfo);
  }
  STDMETHODIMP GetDTMInfo(BSTR* dtmInfo) noexcept final { return dtm_._GetDTMInfo(dtmInfo); }
  STDMETHODIMP GetItem(BSTR name, VARIANT* value) noexcept final {
    return dtm_._GetItem(name, value);
  }
  STDMETHODIMP SetItem(BSTR name, VARIANT value, VARIANT_BOOL* result) noexcept final {
    return dtm_._SetItem(name, value, result);
  }
  STDMETHODIMP RegisterActiveXControl(BSTR guiId, BSTR invokeId, IUnknown* control,
                                      VARIANT_BOOL lock, VARIANT_BOOL* result) noexcept final {
    return dtm_._RegisterActiveXControl(guiId, invokeId, control, lock, result);
  }
  STDMETHODIMP UnregisterActiveXControl(BSTR invokeId, VARIANT_BOOL unlock,
                                        VARIANT_BOOL* result) noexcept final {
    return dtm_._UnregisterActiveXControl(invokeId, unlock, result);
  }

  // IFdtEvents
  STDMETHODIMP OnChildParameterChanged(BSTR systemTag) noexcept final {
    return dtm_._OnChildParameterChanged(systemTag);
  }
  STDMETHODIMP OnParameterChanged(BSTR systemTag, BSTR parameters) noexcept final {
    return dtm_._OnParameterChanged(systemTag, parameters);
  }
  STDMETHODIMP OnLockDataSet(BSTR systemTag, BSTR userName) noexcept final {
    return dtm_._OnLockDataSet(systemTag, userName);
  }
  STDMETHODIMP OnUnlockDataSet(BSTR systemTag, BSTR userName, VARIANT_BOOL* result) noexcept final {
    return dtm_._OnUnlockDataSet(systemTag, userName, result);
  }

  // ILinkedDTMList
  STDMETHODIMP Refresh(BSTR channelPath, BSTR protocolId) noexcept final {
    return dtm_._Refresh(channelPath, protocolId);
  }
  STDMETHODIMP Clear() noexcept final { return dtm_._Clear(); }
  STDMETHODIMP GetTag(long index, BSTR* tag) noexcept final { return dtm_._GetTag(index, tag); }
  STDMETHODIMP GetName(long index, BSTR* name) noexcept final { return dtm_._GetName(index, name); }
  STDMETHODIMP GetBusInformation(long index, BSTR* information) noexcept final {
    return dtm_._GetBusInformation(index, information);
  }
  STDMETHODIMP SetBusInformation(long index, BSTR information) noexcept final {
    return dtm_._SetBusInformation(index, information);
  }
  STDMETHODIMP GetCount(long* count) noexcept final { return dtm_._GetCount(count); }

 protected:
  HRESULT FinalConstruct() override {
    return dtm_.Initialize(com::ThisModule(), this) ? S_OK : E_FAIL;
  }
  void FinalRelease() override { static_cast<CDTMBase&>(dtm_).Terminate(); }

  Device dtm_;
};
