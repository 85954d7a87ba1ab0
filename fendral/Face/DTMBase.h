// The DTM as the frame sees it: one method for each COM method, which traces, checks the state,
// lets the core or the device's hooks do the work, and turns every failure into the method's
// answer. A device derives from it. Apart from the forwarders, it runs on the frame's thread.
#pragma once

#include <memory>
#include <optional>

#include "fendral/Channels/ChannelAdministration.h"
#include "fendral/Channels/ChannelContext.h"
#include "fendral/Face/CoreForwarder.h"
#include "fendral/Interfaces/DTMBaseCallback.h"
#include "fendral/Threading/MessageDecoupler.h"

class CDTMBase : public CCoreForwarder,
                 public IDTMBaseCallback,
                 public IChannelAdministration,
                 private IChannelOwner,
                 private IDecoupledMessages {
 public:
  CDTMBase() = default;
  ~CDTMBase() override;

  // From now on the DTM keeps its own COM object alive, until the frame has prepared it for
  // release. A failure leaves nothing behind.
  virtual bool Initialize(HMODULE module, IDtm* self);
  // Runs at the deferred release and again at the final one, also after a failed Initialize. A
  // device with worker threads stops them in its override, before it calls this.
  virtual void Terminate();
  virtual void SetFdtVersion(FdtVersionNumber version) { Core().SetFdtVersion(version); }
  virtual void LoadXMLSchemas();

  CFunctionManagerImpl& GetFunctionManager() { return Core().GetFunctionManager(); }
  CPersistenceManager& GetPersistenceManager() override { return Core().GetPersistenceManager(); }
  CDeviceType& GetDeviceType() { return Core().GetDeviceType(); }
  // Built anew by every call.
  _bstr_t GetDTMInformation();

  _bstr_t GetDeviceTag() override { return Callback_GetTag(); }
  _bstr_t GetVersionInfo() override { return Callback_GetVersionInfo(); }

  // IChannelAdministration
  com::Ptr<IFdtChannel> CreateChannel(long flags, IJobHandlerBase* jobHandler,
                                      CChannelCallbackBase* callback, void* channelData) override;
  void AddChannel(const _bstr_t& name, IFdtChannel* channel) override {
    Core().AddChannel(name, channel);
  }
  com::Ptr<IFdtChannelCollection> GetChannelDictionary() override {
    return Core().GetChannelDictionary();
  }
  void ClearChannelDictionary() override { Core().ClearChannelDictionary(); }

  // IDtm
  HRESULT _Environment(BSTR systemTag, IFdtContainer* container, VARIANT_BOOL* result) noexcept;
  HRESULT _InitNew(BSTR deviceType, VARIANT_BOOL* result) noexcept;
  HRESULT _Config(BSTR userInfo, VARIANT_BOOL* result) noexcept;
  HRESULT _SetCommunication(IFdtCommunication* communication, VARIANT_BOOL* result) noexcept;
  HRESULT _PrepareToRelease(VARIANT_BOOL* result) noexcept;
  HRESULT _PrepareToReleaseCommunication(VARIANT_BOOL* result) noexcept;
  HRESULT _ReleaseCommunication(VARIANT_BOOL* result) noexcept;
  HRESULT _PrepareToDelete(VARIANT_BOOL* result) noexcept;
  HRESULT _SetLanguage(long languageId, VARIANT_BOOL* result) noexcept;
  HRESULT _GetFunctions(BSTR operationState, BSTR* functions) noexcept;
  HRESULT _InvokeFunctionRequest(BSTR invokeId, BSTR functionCall, VARIANT_BOOL* result) noexcept;
  HRESULT _PrivateDialogEnabled(VARIANT_BOOL enabled, VARIANT_BOOL* result) noexcept;

  // IDtm2
  HRESULT _Environment2(BSTR systemTag, IFdtContainer* container, BSTR fdtVersion,
                        VARIANT_BOOL* result) noexcept;
  HRESULT _SetSystemGuiLabel(BSTR label, VARIANT_BOOL* result) noexcept;

  // IDtmInformation and IDtmInformation2
  HRESULT _GetInformation(BSTR* information) noexcept;
  HRESULT _GetDeviceIdentificationInformation(BSTR deviceType, BSTR protocolId,
                                              BSTR* identification) noexcept;

  // IDtmParameter, IDtmChannel and IDtmActiveXInformation
  HRESULT _GetParameters(BSTR path, BSTR* parameters) noexcept;
  HRESULT _SetParameters(BSTR path, BSTR parameters, VARIANT_BOOL* result) noexcept;
  HRESULT _GetChannels(IFdtChannelCollection** channels) noexcept;
  HRESULT _GetActiveXGuid(BSTR functionCall, BSTR* classId) noexcept;
  HRESULT _GetActiveXProgId(BSTR functionCall, BSTR* progId) noexcept;

  // IPersistStreamInit
  HRESULT _GetClassID(CLSID* classId) noexcept;
  HRESULT _IsDirty() noexcept;
  HRESULT _Load(IStream* stream) noexcept;
  HRESULT _Save(IStream* stream, BOOL clearDirty) noexcept;
  HRESULT _GetSizeMax(ULARGE_INTEGER* size) noexcept;
  HRESULT _InitNew() noexcept;

  // IDTMBaseServices
  HRESULT _CloseRequest(BSTR invokeId) noexcept;
  HRESULT _TranslateText(BSTR key, BSTR* text) noexcept;
  HRESULT _LockDataSet(VARIANT_BOOL* result) noexcept;
  HRESULT _UnlockDataSet(VARIANT_BOOL* result) noexcept;
  HRESULT _GetVersionInfo(BSTR* versionInfo) noexcept;
  HRESULT _GetDTMInfo(BSTR* dtmInfo) noexcept;
  HRESULT _GetItem(BSTR name, VARIANT* value) noexcept;
  HRESULT _SetItem(BSTR name, VARIANT value, VARIANT_BOOL* result) noexcept;
  HRESULT _RegisterActiveXControl(BSTR guiId, BSTR invokeId, IUnknown* control, VARIANT_BOOL lock,
                                  VARIANT_BOOL* result) noexcept;
  HRESULT _UnregisterActiveXControl(BSTR invokeId, VARIANT_BOOL unlock,
                                    VARIANT_BOOL* result) noexcept;

  // IFdtEvents
  HRESULT _OnChildParameterChanged(BSTR systemTag) noexcept;
  HRESULT _OnParameterChanged(BSTR systemTag, BSTR parameters) noexcept;
  HRESULT _OnLockDataSet(BSTR systemTag, BSTR userName) noexcept;
  HRESULT _OnUnlockDataSet(BSTR systemTag, BSTR userName, VARIANT_BOOL* result) noexcept;

  // ILinkedDTMList
  HRESULT _Refresh(BSTR channelPath, BSTR protocolId) noexcept;
  HRESULT _Clear() noexcept;
  HRESULT _GetTag(long index, BSTR* tag) noexcept;
  HRESULT _GetName(long index, BSTR* name) noexcept;
  HRESULT _GetBusInformation(long index, BSTR* information) noexcept;
  HRESULT _SetBusInformation(long index, BSTR information) noexcept;
  HRESULT _GetCount(long* count) noexcept;

 private:
  using StateTest = std::optional<DtmOperation>;
  static constexpr StateTest kInAnyState = std::nullopt;

  // IChannelOwner
  std::shared_ptr<void> KeepAlive() override { return life_; }
  IDTMStatus* GetStatus() override { return this; }
  IDTMNotification* GetNotification() override { return this; }
  IContainerServices* GetContainerServices() override { return this; }

  // IDecoupledMessages
  void ProcessDecoupledMessage(const _bstr_t& invokeId) override;
  void AsynchronousReleaseDTM() override;

  // The call wrapper, which DTMBaseAnswers.h defines and explains.
  HRESULT ServeUntraced(bool hasResultPointer, auto&& body) noexcept;
  HRESULT Serve(const Location& method, bool hasResultPointer, auto&& body) noexcept;
  void Admit(const Location& method, StateTest test);
  bool RunAdmitted(const Location& method, StateTest test, auto&& work) noexcept;
  HRESULT RunForStatus(const Location& method, StateTest test, auto&& work) noexcept;
  HRESULT RunForErrorInfo(const Location& method, auto&& work);
  HRESULT Answer(const Location& method, auto&& work) noexcept;
  HRESULT AnswerFlag(const Location& method, StateTest test, VARIANT_BOOL* result,
                     auto&& work) noexcept;
  HRESULT AnswerText(const Location& method, StateTest test, BSTR* result, auto&& work,
                     const wchar_t* trace = nullptr) noexcept;
  HRESULT AnswerStatus(const Location& method, StateTest test, auto&& work) noexcept;
  HRESULT AnswerErrorInfo(const Location& method, auto&& work) noexcept;
  HRESULT AnswerErrorInfo(const Location& method, BSTR* result, const wchar_t* failureText,
                          auto&& work) noexcept;

  void EnterEnvironment(BSTR systemTag, IFdtContainer* container);
  void DropCommunication();
  void RefuseWhileBusy(const Location& method);
  void SignalErrorText(ErrorCode code);
  // Reduces a document for the frame's FDT version if the frame's schemas refuse it as it is.
  void ValidateOrFilter(const Location& method, _bstr_t& document,
                        void (CXMLTagFilterBase::*filter)(_bstr_t&));

  // Owns the core and the DTM's reference to itself; null once the DTM has terminated. Any call may
  // pump messages and so run the deferred release, so each holds a share until it returns.
  std::shared_ptr<void> life_;
  CMessageDecoupler decoupler_;
  const std::shared_ptr<CChannelContext> channelContext_ =
      std::make_shared<CChannelContext>(static_cast<IChannelOwner*>(this));
};
