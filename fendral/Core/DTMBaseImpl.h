// The object behind every FDT call. It owns the working parts of one DTM, keeps its status, and
// speaks to the frame. Worker threads use its four interfaces; all else runs on the frame's thread.
//
// The frame may release the DTM inside any call that the core makes to it, so whoever calls the
// core shares its ownership until that call returns. A terminated core no longer reaches the frame.
#pragma once

#include <atomic>
#include <functional>
#include <memory>

#include "fendral/Core/DTMStateMachine.h"
#include "fendral/Core/FdtVersionExtender_1_2_1.h"
#include "fendral/Core/FrameLink.h"
#include "fendral/Core/LinkedDTMListImpl.h"
#include "fendral/Core/OnlineStateObserver.h"
#include "fendral/DataSet/PersistenceManager.h"
#include "fendral/Documents/DTMParameterDocumentImpl.h"
#include "fendral/Documents/DeviceType.h"
#include "fendral/Documents/UserInfo.h"
#include "fendral/Functions/FunctionManagerImpl.h"
#include "fendral/Functions/UIManager.h"
#include "fendral/Interfaces/ContainerServices.h"
#include "fendral/Interfaces/DTMBaseCallback.h"
#include "fendral/Interfaces/DTMNotification.h"
#include "fendral/Interfaces/DTMStatus.h"
#include "fendral/Interfaces/FdtInterfaceAccess.h"
#include "fendral/Threading/MessageDecoupler.h"

class CDTMBaseImpl final : public IDTMNotification,
                           public IContainerServices,
                           public IFdtInterfaceAccess,
                           public IDTMStatus,
                           private IParameterDocumentOwner {
 public:
  CDTMBaseImpl() = default;
  ~CDTMBaseImpl() override;

  // The owner and the decoupler outlive every call to the core. The satellite library is looked for
  // beside the module. A failure leaves nothing behind that Terminate would have to undo.
  void Initialize(IDTMBaseCallback* owner, HMODULE module, CMessageDecoupler* decoupler);
  void Terminate();
  // The cores of the process that are initialised and not yet terminated.
  static unsigned GetLiveInstanceCount();

  // Null lets go of the interface. A container is asked for its schema path.
  void SetContainer(IFdtContainer* container);
  void SetCommunication(IFdtCommunication* communication) { communication_.Reset(communication); }
  void SetSystemTag(const _bstr_t& tag) { frame_->SetSystemTag(tag); }
  void SetDTMInformation(const _bstr_t& information) { dtmInformation_ = information; }
  void SetLanguage(const _bstr_t& languageId) { language_.Set(languageId); }
  void SetUserInfo(const _bstr_t& userInfo);
  void SetDeviceType(const CDeviceType& deviceType);
  void SetFdtVersion(FdtVersionNumber version);

  _bstr_t GetXMLSchemaPath() const { return schemaPath_.Get(); }
  CPersistenceManager& GetPersistenceManager() { return persistenceManager_; }
  CDeviceType& GetDeviceType() override { return deviceType_; }
  CDTMParameterDocumentImpl& GetParameterDocument() { return parameterDocument_; }
  CFunctionManagerImpl& GetFunctionManager() { return functionManager_; }
  CDTMStateMachine& GetStateMachine() { return stateMachine_; }
  CUIManager& GetUIManager() { return uiManager_; }
  CUserInfo& GetUserInfo() { return userInfo_; }
  CLinkedDTMList& GetLinkedDTMList() { return linkedDtms_; }
  CFdtVersionExtenderBase& GetFdtVersionExtender() { return *extender_; }

  // Null before Initialize and after Terminate.
  com::Ptr<IFdtChannelCollection> GetChannelDictionary() override { return channels_; }
  // The name also becomes the channel's id.
  void AddChannel(const _bstr_t& name, IFdtChannel* channel);
  void ClearChannelDictionary();
  // Raises ChannelNotFound.
  com::Ptr<IFdtChannel> FindChannelByName(const _bstr_t& name) const;

  // IFdtInterfaceAccess
  com::Ptr<IFdtCommunication> GetCommunication() override;
  com::Ptr<IFdtContainer> GetContainer() override;
  com::Ptr<IDtmEvents> GetDtmEvents() override;
  com::Ptr<IDtmEvents2> GetDtmEvents2() override;
  com::Ptr<IDtmScanEvents> GetDtmScanEvents() override;
  com::Ptr<IDtmAuditTrailEvents> GetDtmAuditTrailEvents() override;

  // IDTMStatus
  void SetState(DtmState state, bool force = false, const _bstr_t& information = {}) override;
  DtmState GetState() override { return stateMachine_.GetState(); }
  void VerifyCondition(DtmOperation operation) override;
  void VerifyCondition(FrameOperation operation) override;
  void SetDataSetState(DataSetState state) override;
  DataSetState GetDataSetState() override { return dataSetState_; }
  void SetIsCommunicating(bool communicating) override;
  void SetBusy(bool busy) override { busy_ = busy; }
  bool IsBusy() override { return busy_; }
  void CanOpenPrivateDialog(bool enabled) override;
  bool IsPrivateDialogEnabled() override { return privateDialogEnabled_; }
  void SetIsModifiedInDevice(bool modified) override;
  bool IsModifiedInDevice() override { return modifiedInDevice_; }
  void SetSystemGuiLabel(const _bstr_t& label) override { systemGuiLabel_.Set(label); }
  _bstr_t GetSystemGuiLabel() override { return systemGuiLabel_.Get(); }
  _bstr_t GetDeviceTag() override;
  _bstr_t GetSystemTag() override { return frame_->GetSystemTag(); }
  _bstr_t GetVersionInfo() override;
  FdtVersionNumber GetFdtVersion() override { return GetFdtVersionExtender().GetFdtVersion(); }
  _bstr_t GetLanguage() override { return language_.Get(); }

  // IContainerServices
  bool OpenActiveXRequest(const _bstr_t& functionCall) override;
  bool CloseActiveXRequest(const _bstr_t& invokeId, bool decoupled) override;
  _bstr_t UserDialog(const _bstr_t& dialog) override;
  bool LockDataSet() override;
  bool UnlockDataSet() override;
  com::Ptr<IDtm> GetDTMForSystemTag(const _bstr_t& systemTag) override;
  bool ReleaseDTMForSystemTag(const _bstr_t& systemTag) override;
  bool IsProtocolRequired(const _bstr_t& childSystemTag, const _bstr_t& protocolId) override;
  void GetLinkedDTMs(const _bstr_t& systemTag, const _bstr_t& channelPath,
                     std::vector<_bstr_t>& children) override;
  void GetChildren(const _bstr_t& channelName, std::vector<_bstr_t>& children) override;
  void DeleteChild(const _bstr_t& channelName, const _bstr_t& child) override;
  _bstr_t CreateChild(const _bstr_t& channelName, const _bstr_t& childDocument) override;

  // IDTMNotification
  void SignalParameterChanged() override;
  bool SignalSaveRequest() override;
  void SignalFunctionChanged() override;
  void SignalFunctionFinished(const _bstr_t& invokeId, bool success) override;
  void SingalApplicationClosed(const _bstr_t& invokeId) override;
  void SignalPreparedToRelease() override;
  void SignalScanResponse(const _bstr_t& invokeId, const _bstr_t& result) override;
  void SignalError(const _bstr_t& message) override;
  void SignalOnlineStateChanged(bool online) override;
  void SignalPreparedToReleaseCommunication() override;
  // The same event as a function, which any thread may call even after the core has gone.
  std::function<void()> BindPreparedToReleaseCommunication() const;
  void SignalProgress(const _bstr_t& title, short percent, bool show) override;
  void SignalUploadFinished(const _bstr_t& invokeId, bool success) override;
  void SignalDownloadFinished(const _bstr_t& invokeId, bool success) override;
  void SignalPrint(long functionId, bool checkPrintable) override;
  bool SignalAuditTrailTransaction(bool start) override;
  void SignalAuditTrailEvent(const _bstr_t& entry) override;
  void SignalExplorerEvent1(const _bstr_t& first, const _bstr_t& second) override;
  void SignalExplorerEvent2(const _bstr_t& first, const _bstr_t& second) override;
  void SignalExplorerEvent3(const _bstr_t& first, const _bstr_t& second) override;

 private:
  using ContainerRequest = HRESULT (STDMETHODCALLTYPE IFdtContainer::*)(BSTR, VARIANT_BOOL*);
  using ExplorerEvent = HRESULT (STDMETHODCALLTYPE IExplorerEvents::*)(BSTR, BSTR);

  // IParameterDocumentOwner
  IDTMStatus& GetStatus() override { return *this; }
  IDTMBaseCallback& GetCallback() override { return *com::Require(owner_); }
  bool IsDataSetModified() override { return persistenceManager_.IsModified(); }

  void CreateChannelDictionary(HMODULE module);
  void SelfRegistration(HMODULE module);
  void Unwire() noexcept;
  [[noreturn]] void Reject(const Location& method, const _bstr_t& condition);
  void NoteTransfer(bool success);
  void SignalExplorerEvent(ExplorerEvent event, const _bstr_t& first, const _bstr_t& second);
  // What the log says when the frame grants a request, and when it does not.
  struct AnswerTexts {
    const wchar_t* granted;
    const wchar_t* refused;
  };
  // Logs the answer too.
  bool AskContainer(const Location& method, FrameOperation operation, ContainerRequest request,
                    const AnswerTexts& texts);
  com::Ptr<IFdtTopology> RequireTopology(const Location& method);
  _bstr_t GetChannelPath(const _bstr_t& channelName) const;

  // Child DTMs that the cores of the process have obtained and not yet handed back.
  static inline std::atomic<long> outstandingDtms_ = 0;

  IDTMBaseCallback* owner_ = nullptr;
  CMessageDecoupler* decoupler_ = nullptr;
  bool initialized_ = false;

  const std::shared_ptr<CFrameLink> frame_ = std::make_shared<CFrameLink>();
  ParkedInterface<IFdtCommunication> communication_;
  com::Ptr<IFdtChannelCollection> channels_;

  _bstr_t dtmInformation_;
  Synchronized<_bstr_t> schemaPath_;
  Synchronized<_bstr_t> systemGuiLabel_;
  Synchronized<_bstr_t> language_;
  std::atomic<DataSetState> dataSetState_ = DataSetState::Default;
  std::atomic<bool> privateDialogEnabled_ = false;
  std::atomic<bool> busy_ = false;
  std::atomic<bool> communicating_ = false;
  std::atomic<bool> modifiedInDevice_ = false;

  // Both live as long as the core, so that a change of version takes none from under a thread.
  CFdtVersionExtender_1_2 fdt12_{this};
  CFdtVersionExtender_1_2_1 fdt121_{this};
  std::atomic<CFdtVersionExtenderBase*> extender_ = &fdt12_;

  CPersistenceManager persistenceManager_;
  CDeviceType deviceType_;
  CDTMParameterDocumentImpl parameterDocument_;
  CFunctionManagerImpl functionManager_;
  CDTMStateMachine stateMachine_;
  CUIManager uiManager_;
  CUserInfo userInfo_;
  CLinkedDTMListImpl linkedDtms_;
  COnlineStateObserver onlineStateObserver_;
};
