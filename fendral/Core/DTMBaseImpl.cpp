#include "fendral/Core/DTMBaseImpl.h"

#include "fendral/Base/CatchLadders.h"
#include "fendral/Base/LanguageSupport.h"
#include "fendral/Xml/XMLLoader.h"

namespace {

// The lock keeps a DTM that starts on one thread from losing its schemas and texts to the last one
// that terminates on another.
struct LiveInstances {
  CCriticalSection lock;
  unsigned count = 0;
};

LiveInstances& GetLiveInstances() {
  static com::NeverDestroyed<LiveInstances> instances;
  return *instances;
}

void AddLiveInstance() {
  const CAutoLock lock(GetLiveInstances().lock);
  ++GetLiveInstances().count;
}

void RemoveLiveInstance() noexcept {
  const CAutoLock lock(GetLiveInstances().lock);
  if (--GetLiveInstances().count == 0) {
    RunLogged({}, [] {
      GetXmlLoader()->ReleaseSchemaCache();
      GetLanguageSupport()->Clear();
    });
  }
}

}  // namespace

CDTMBaseImpl::~CDTMBaseImpl() {
  LogEntry(frame_.get(), "CDTMBaseImpl::~CDTMBaseImpl");
  Unwire();
}

void CDTMBaseImpl::Initialize(IDTMBaseCallback* owner, HMODULE module,
                              CMessageDecoupler* decoupler) {
  AddLiveInstance();
  initialized_ = true;
  com::ScopeExit undo([this] { Unwire(); });

  decoupler_ = decoupler;
  owner_ = owner;
  frame_->Attach(this);
  linkedDtms_.SetContainerServices(this);
  CreateChannelDictionary(module);

  persistenceManager_.Initialize(this, this, this, owner, &deviceType_);
  parameterDocument_.Initialize(this);
  functionManager_.Init(this, this, &uiManager_, owner);
  uiManager_.Start(this, this, [frame = frame_](const _bstr_t& invokeId) {
    frame->CloseActiveXRequest(invokeId);
  });
  onlineStateObserver_.Register(&stateMachine_.GetStateTracker(), this, this, &uiManager_);
  undo.Dismiss();
}

void CDTMBaseImpl::Terminate() {
  const Location method = "CDTMBaseImpl::Terminate";
  LogEntry(this, method);
  if (!initialized_) {
    Log(LogLevel::Warning, this, method, L"Imbalance between Initialize and Terminate detected!");
  }
  Unwire();
  if (outstandingDtms_ != 0) {
    Log(LogLevel::Warning, this, method,
        L"Imbalance between GetDTMForSystemTag and ReleaseDTMForSystemTag detected!");
  }
}

void CDTMBaseImpl::Unwire() noexcept {
  const bool counted = std::exchange(initialized_, false);
  onlineStateObserver_.Unregister();
  frame_->Detach();
  stateMachine_.GetStateTracker().Clear();
  uiManager_.Terminate();
  if (counted) {
    RemoveLiveInstance();
  }
  channels_.Reset();
}

unsigned CDTMBaseImpl::GetLiveInstanceCount() {
  const CAutoLock lock(GetLiveInstances().lock);
  return GetLiveInstances().count;
}

void CDTMBaseImpl::SetUserInfo(const _bstr_t& userInfo) {
  RunWithContext("CDTMBaseImpl::SetUserInfo", [&] { userInfo_.LoadFromXML(userInfo); });
}

void CDTMBaseImpl::SetDeviceType(const CDeviceType& deviceType) {
  LogEntry(this, "CDTMBaseImpl::SetDeviceType");
  deviceType.CopyTo(deviceType_);
}

void CDTMBaseImpl::SetFdtVersion(FdtVersionNumber version) {
  const Location method = "CDTMBaseImpl::SetFdtVersion";
  if (version == GetFdtVersion()) {
    return;
  }
  if (version != FdtVersionNumber::Fdt12 && version != FdtVersionNumber::Fdt121) {
    Log(LogLevel::Warning, this, method, L"Unknown Fdt Version, fall back to 1.2");
  }
  extender_ = version == FdtVersionNumber::Fdt121 ? &fdt121_ : &fdt12_;
  Log(LogLevel::LibraryTrace, this, method, L"Running in " + FdtVersionToString(GetFdtVersion()));
}
