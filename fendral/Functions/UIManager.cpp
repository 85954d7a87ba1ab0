/*
 * Keeps a record for each registered control and passes updates to the notifier's queue under the
 * control's cookie. Start must come first, since it supplies the frame's interfaces and the
 * delivery thread. Lookup and queueing share one lock with removal, so no update can be queued for
 * a record that has already been taken out. Unregistering removes the record and its waiting
 * updates, lets a delivery under way finish, and then releases the control. Shutdown goes through
 * the frame to reach that same path, while Terminate drops the records directly.
 */
#include "fendral/Functions/UIManager.h"

#include <algorithm>

#include "fendral/Base/CatchLadders.h"
#include "fendral/Base/Conversions.h"
#include "fendral/Threading/InvokeDecoupler.h"
#include "fendral/Xml/XMLLoader.h"
#include "fendral/Xml/XMLUtilities.h"

namespace {

constexpr wchar_t kFunctionIdSuffix[] = L"=FunctionId";
// Notify passes this as the function id, so its lookup finds records registered under the plain
// key.
constexpr long kNoFunction = -1;

constexpr wchar_t kOpenRequestTemplate[] =
    L"<?xml version='1.0'?><FDT xmlns='x-schema:DTMFunctionCallSchema.xml' "
    L"xmlns:func='x-schema:DTMFunctionsSchema.xml' "
    L"xmlns:appId='x-schema:FDTApplicationIdSchema.xml' "
    L"xmlns:ops='x-schema:FDTOperationPhaseSchema.xml' >"
    L"<FDTFunctionCall func:functionId='0' /></FDT>";

// Holds its own copies of the id and the callback and no pointer to the manager, because it runs
// on another thread after the caller has returned.
class CloseActiveXRequestFunctionObject final : public IDecoupledFunctionObject {
 public:
  CloseActiveXRequestFunctionObject(const _bstr_t& invokeId, CUIManager::CloseRequest request)
      : invokeId_(invokeId), request_(std::move(request)) {}

  void Execute() override { request_(invokeId_); }

 private:
  const _bstr_t invokeId_;
  const CUIManager::CloseRequest request_;
};

}  // namespace

void CUIManager::Start(IContainerServices* services, IDTMNotification* notification,
                       CloseRequest closeRequest) {
  services_ = services;
  notification_ = notification;
  closeRequest_ = std::move(closeRequest);
  // Comes last, so that the members are set before the thread begins. The two interface pointers
  // are only borrowed and must stay valid while the manager uses them.
  notifier_.Start();
}

void CUIManager::Shutdown() {
  CAutoLock lock(lock_);
  // Flag and queue change under one lock: a Notify either queued its update earlier, and it is
  // dropped below, or it sees the flag and queues nothing. A second call, or one after Terminate,
  // returns here.
  if (shutDown_.exchange(true)) {
    return;
  }
  notifier_.RemoveNotifications(CUINotifier::kEveryControl);
  lock.Unlock();

  if (HasOpenControls()) {
    notifier_.AwaitDelivery();
  }
  CloseAll();
  // Stays last because controls that unregister during CloseAll still call AwaitDelivery, which
  // does nothing once the notifier has stopped.
  notifier_.Stop();
}

void CUIManager::Terminate() noexcept {
  shutDown_ = true;
  notifier_.Stop();
  // A control may call back as it goes, so the records end outside the lock.
  CAutoLock lock(lock_);
  // Empties the member before any record is destroyed, so a control that calls back finds an empty
  // register.
  const auto remaining = std::exchange(controls_, {});
  lock.Unlock();
}

void CUIManager::RegisterActiveXControl(const _bstr_t& guiId, const _bstr_t& invokeId,
                                        IUnknown* control) {
  auto record = std::make_unique<RegisteredUserControl>();
  RunWithContext("_RegisteredUserControl::Initialize", [&] {
    record->invokeId = invokeId;
    record->guiId = guiId;
    const auto activeX = com::Query<IDtmActiveXControl>(control);
    // A null control is accepted and gets a record without an interface. An object lacking
    // IDtmActiveXControl throws before the record is added, so the register stays unchanged.
    if (control && !activeX) {
      throw CBaseException("CUIManager::RegisterActiveXControl",
                           ErrorCode::RegisterInterfaceFailed);
    }
    record->control.Reset(activeX);
  });

  CAutoLock lock(lock_);
  controls_.push_back(std::move(record));
  // The frame may call back into the manager from the signal, so the lock must be free by then.
  lock.Unlock();
  if (notification_) {
    notification_->SignalFunctionChanged();
  }
}

void CUIManager::UnregisterActiveXControl(const _bstr_t& invokeId) {
  auto record = TakeControl(invokeId);
  if (!record) {
    return;
  }
  // TakeControl has dropped the waiting updates, so only one already being delivered can still be
  // using the control.
  notifier_.AwaitDelivery();
  DestroyControl(std::move(record));
  if (notification_ && !shutDown_) {
    notification_->SignalFunctionChanged();
  }
}

std::unique_ptr<CUIManager::RegisteredUserControl> CUIManager::TakeControl(
    const _bstr_t& invokeId) {
  const CAutoLock lock(lock_);
  const auto found = std::ranges::find_if(controls_, [&](const auto& record) {
    return com::EqualsIgnoringCase(record->invokeId, invokeId);
  });
  if (found == controls_.end()) {
    return nullptr;
  }
  auto record = std::move(*found);
  controls_.erase(found);
  // A record without a control has the cookie that stands for every control.
  if (const DWORD cookie = record->control.GetCookie()) {
    notifier_.RemoveNotifications(cookie);
  }
  return record;
}

void CUIManager::DestroyControl(std::unique_ptr<RegisteredUserControl> record) {
  // Copied first, because the record that holds the id is gone by the time the frame is told.
  const _bstr_t invokeId = record->invokeId;
  record.reset();
  if (notification_) {
    notification_->SingalApplicationClosed(invokeId);
  }
  Log(LogLevel::LibraryTrace, {}, "CUIManager::DestroyControl", L"ActiveX is released");
}

const CUIManager::RegisteredUserControl* CUIManager::FindControl(const _bstr_t& key,
                                                                 long functionId) const {
  // For key "A.B" and function 5 this gives "A.B.5=FunctionId". A record whose GUI id ends in the
  // suffix is compared with that, a plain one with "A.B" alone. The first match wins, and the
  // pointer holds only while the lock is held.
  const _bstr_t functionKey = key + L"." + CConversions::to_string(functionId) + kFunctionIdSuffix;
  const auto found = std::ranges::find_if(controls_, [&](const auto& record) {
    return com::Equals(record->guiId,
                       com::EndsWith(record->guiId, kFunctionIdSuffix) ? functionKey : key);
  });
  return found != controls_.end() ? found->get() : nullptr;
}

bool CUIManager::IsControlOpen(const _bstr_t& key, long functionId) const {
  const CAutoLock lock(lock_);
  return FindControl(key, functionId) != nullptr;
}

bool CUIManager::HasOpenControls() const {
  const CAutoLock lock(lock_);
  return !controls_.empty();
}

void CUIManager::Notify(const _bstr_t& key, UpdateType type, const _bstr_t& text) {
  const CAutoLock lock(lock_);
  if (const auto* record = shutDown_ ? nullptr : FindControl(key, kNoFunction)) {
    notifier_.EnqueueNotification(record->control.GetCookie(), type, text);
  }
}

void CUIManager::NotifyAll(UpdateType type, const _bstr_t& text) {
  const CAutoLock lock(lock_);
  if (shutDown_) {
    return;
  }
  for (const auto& record : controls_) {
    notifier_.EnqueueNotification(record->control.GetCookie(), type, text);
  }
}

void CUIManager::NotifyStatus(const wchar_t* attribute, const _bstr_t& value) {
  // Spares building the text when nobody is registered; NotifyAll takes the lock again and copes
  // with a register that has emptied since.
  if (HasOpenControls()) {
    NotifyAll(UpdateType::Status, L"<DTMInfo " + _bstr_t(attribute) + L"='" + value + L"' />");
  }
}

bool CUIManager::OpenFunctionUserInterface(const IFunction& function) {
  return RunLogged({}, [&] {
    const xml::Document call = LoadXml(kOpenRequestTemplate);
    CXMLUtilities::SetNodeValue(call, L"//@func:functionId",
                                CConversions::to_string(function.GetId()));
    return services_ && services_->OpenActiveXRequest(xml::GetXml(call));
  });
}

bool CUIManager::CloseControlAsync(const _bstr_t& invokeId) {
  return closeRequest_ &&
         CInvokeDecoupler::Invoke(
             std::make_unique<CloseActiveXRequestFunctionObject>(invokeId, closeRequest_));
}

void CUIManager::CloseAll() {
  std::vector<_bstr_t> invokeIds;
  CAutoLock lock(lock_);
  // The ids are copied because each close request may unregister its control, which would change
  // the vector during the loop, and because the frame must be called without the lock.
  for (const auto& record : controls_) {
    invokeIds.push_back(record->invokeId);
  }
  lock.Unlock();

  if (invokeIds.empty()) {
    Log(LogLevel::LibraryTrace, {}, "CUIManager::CloseAll", L"No ActiveX control is left open!");
  } else if (services_) {
    for (const _bstr_t& invokeId : invokeIds) {
      services_->CloseActiveXRequest(invokeId, false);
    }
    // The wait is bounded, so controls may still be registered when this returns.
    PumpBrieflyUntil([this] { return !HasOpenControls(); });
  }
}
