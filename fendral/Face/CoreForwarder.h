// The four interfaces that the DTM object passes on to its core. Worker threads use them too, and
// must have ended before the core goes. Without a core an event is dropped, and everything else
// raises NotInitialized.
#pragma once

#include <memory>

#include "fendral/Base/BaseException.h"
#include "fendral/Core/DTMBaseImpl.h"

// Puts a layer between the callers of these interfaces and a core that may not exist yet or any
// more. Events go through Signal, which tolerates a missing core; calls that need an answer or an
// effect go through Core, which raises. The class never creates the core itself: core_ starts out
// empty, and a derived class has to fill it.
class CCoreForwarder : public IDTMNotification,
                       public IContainerServices,
                       public IDTMStatus,
                       public IFdtInterfaceAccess {
 public:
  // IDTMNotification
  void SignalParameterChanged() override { Signal(&CDTMBaseImpl::SignalParameterChanged); }
  // Signal gives no result back, so this event tests the core itself. False can mean that there is
  // no core as well as that the core answered false.
  bool SignalSaveRequest() override { return core_ && core_->SignalSaveRequest(); }
  void SignalFunctionChanged() override { Signal(&CDTMBaseImpl::SignalFunctionChanged); }
  void SignalFunctionFinished(const _bstr_t& invokeId, bool success) override {
    Signal(&CDTMBaseImpl::SignalFunctionFinished, invokeId, success);
  }
  void SingalApplicationClosed(const _bstr_t& invokeId) override {
    Signal(&CDTMBaseImpl::SingalApplicationClosed, invokeId);
  }
  void SignalPreparedToRelease() override { Signal(&CDTMBaseImpl::SignalPreparedToRelease); }
  void SignalScanResponse(const _bstr_t& invokeId, const _bstr_t& result) override {
    Signal(&CDTMBaseImpl::SignalScanResponse, invokeId, result);
  }
  void SignalError(const _bstr_t& message) override { Signal(&CDTMBaseImpl::SignalError, message); }
  void SignalOnlineStateChanged(bool online) override {
    Signal(&CDTMBaseImpl::SignalOnlineStateChanged, online);
  }
  void SignalPreparedToReleaseCommunication() override {
    Signal(&CDTMBaseImpl::SignalPreparedToReleaseCommunication);
  }
  void SignalProgress(const _bstr_t& title, short percent, bool show) override {
    Signal(&CDTMBaseImpl::SignalProgress, title, percent, show);
  }
  // Upload, download and function events take the same parameters, so the compiler would not
  // notice if one named another's method. Check the name by eye when changing these lines.
  void SignalUploadFinished(const _bstr_t& invokeId, bool success) override {
    Signal(&CDTMBaseImpl::SignalUploadFinished, invokeId, success);
  }
  void SignalDownloadFinished(const _bstr_t& invokeId, bool success) override {
    Signal(&CDTMBaseImpl::SignalDownloadFinished, invokeId, success);
  }
  void SignalPrint(long functionId, bool checkPrintable) override {
    Signal(&CDTMBaseImpl::SignalPrint, functionId, checkPrintable);
  }
  // As with the save request, the answer is false without a core, so a caller cannot take a
  // dropped event for a started transaction.
  bool SignalAuditTrailTransaction(bool start) override {
    return core_ && core_->SignalAuditTrailTransaction(start);
  }
  void SignalAuditTrailEvent(const _bstr_t& entry) override {
    Signal(&CDTMBaseImpl::SignalAuditTrailEvent, entry);
  }
  // The three explorer events differ only in their number, which must match on both sides.
  void SignalExplorerEvent1(const _bstr_t& first, const _bstr_t& second) override {
    Signal(&CDTMBaseImpl::SignalExplorerEvent1, first, second);
  }
  void SignalExplorerEvent2(const _bstr_t& first, const _bstr_t& second) override {
    Signal(&CDTMBaseImpl::SignalExplorerEvent2, first, second);
  }
  void SignalExplorerEvent3(const _bstr_t& first, const _bstr_t& second) override {
    Signal(&CDTMBaseImpl::SignalExplorerEvent3, first, second);
  }

  // IContainerServices
  com::Ptr<IFdtContainer> GetContainer() override { return Core().GetContainer(); }
  bool OpenActiveXRequest(const _bstr_t& functionCall) override {
    return Core().OpenActiveXRequest(functionCall);
  }
  bool CloseActiveXRequest(const _bstr_t& invokeId, bool decoupled) override {
    return Core().CloseActiveXRequest(invokeId, decoupled);
  }
  _bstr_t UserDialog(const _bstr_t& dialog) override { return Core().UserDialog(dialog); }
  bool LockDataSet() override { return Core().LockDataSet(); }
  bool UnlockDataSet() override { return Core().UnlockDataSet(); }
  com::Ptr<IDtm> GetDTMForSystemTag(const _bstr_t& systemTag) override {
    return Core().GetDTMForSystemTag(systemTag);
  }
  bool ReleaseDTMForSystemTag(const _bstr_t& systemTag) override {
    return Core().ReleaseDTMForSystemTag(systemTag);
  }
  bool IsProtocolRequired(const _bstr_t& childSystemTag, const _bstr_t& protocolId) override {
    return Core().IsProtocolRequired(childSystemTag, protocolId);
  }
  // Core() is evaluated before the call, so without a core the caller's vector is left untouched.
  void GetLinkedDTMs(const _bstr_t& systemTag, const _bstr_t& channelPath,
                     std::vector<_bstr_t>& children) override {
    Core().GetLinkedDTMs(systemTag, channelPath, children);
  }
  void GetChildren(const _bstr_t& channelName, std::vector<_bstr_t>& children) override {
    Core().GetChildren(channelName, children);
  }
  void DeleteChild(const _bstr_t& channelName, const _bstr_t& child) override {
    Core().DeleteChild(channelName, child);
  }
  _bstr_t CreateChild(const _bstr_t& channelName, const _bstr_t& childDocument) override {
    return Core().CreateChild(channelName, childDocument);
  }

  // IDTMStatus, but for what the device knows: its tag and its version
  void SetState(DtmState state, bool force = false, const _bstr_t& information = {}) override {
    Core().SetState(state, force, information);
  }
  DtmState GetState() override { return Core().GetState(); }
  // The two overloads differ only in the type of the operation, and that type also picks the
  // matching overload in the core. Both must be forwarded.
  void VerifyCondition(DtmOperation operation) override { Core().VerifyCondition(operation); }
  void VerifyCondition(FrameOperation operation) override { Core().VerifyCondition(operation); }
  void SetDataSetState(DataSetState state) override { Core().SetDataSetState(state); }
  DataSetState GetDataSetState() override { return Core().GetDataSetState(); }
  void SetIsCommunicating(bool communicating) override { Core().SetIsCommunicating(communicating); }
  void SetBusy(bool busy) override { Core().SetBusy(busy); }
  bool IsBusy() override { return Core().IsBusy(); }
  void CanOpenPrivateDialog(bool enabled) override { Core().CanOpenPrivateDialog(enabled); }
  bool IsPrivateDialogEnabled() override { return Core().IsPrivateDialogEnabled(); }
  void SetIsModifiedInDevice(bool modified) override { Core().SetIsModifiedInDevice(modified); }
  bool IsModifiedInDevice() override { return Core().IsModifiedInDevice(); }
  void SetSystemGuiLabel(const _bstr_t& label) override { Core().SetSystemGuiLabel(label); }
  _bstr_t GetSystemGuiLabel() override { return Core().GetSystemGuiLabel(); }
  _bstr_t GetSystemTag() override { return Core().GetSystemTag(); }
  FdtVersionNumber GetFdtVersion() override { return Core().GetFdtVersion(); }
  _bstr_t GetLanguage() override { return Core().GetLanguage(); }

  // IFdtInterfaceAccess
  com::Ptr<IFdtCommunication> GetCommunication() override { return Core().GetCommunication(); }
  com::Ptr<IDtmEvents> GetDtmEvents() override { return Core().GetDtmEvents(); }
  com::Ptr<IDtmEvents2> GetDtmEvents2() override { return Core().GetDtmEvents2(); }
  com::Ptr<IDtmScanEvents> GetDtmScanEvents() override { return Core().GetDtmScanEvents(); }
  com::Ptr<IDtmAuditTrailEvents> GetDtmAuditTrailEvents() override {
    return Core().GetDtmAuditTrailEvents();
  }

 protected:
  // Const applies to the pointer and not to the core, so a const method can still obtain a core
  // that it may change. The reference is good only while core_ keeps the same object, so fetch it
  // for each call and do not store it.
  CDTMBaseImpl& Core() const {
    // Neither this test nor the one in Signal takes a lock. Set or reset core_ only while no other
    // thread can call in.
    if (!core_) {
      throw CBaseException("CCoreForwarder::Core", ErrorCode::NotInitialized);
    }
    return *core_;
  }

  // Sole owner of the core. As a base class member it is destroyed after the members of a derived
  // class, so a derived class whose members the core still uses must reset it earlier.
  std::unique_ptr<CDTMBaseImpl> core_;

 private:
  // Takes a pointer to a member of the core and the arguments for it: SignalProgress(title, 40,
  // true) ends as the same call on the core. The event's type is deduced, so the named method must
  // not be overloaded in CDTMBaseImpl, or the call will not compile. A virtual method still
  // reaches its override.
  void Signal(auto event, const auto&... arguments) {
    // Only a missing core is passed over in silence. Exceptions from the core are not caught here.
    if (core_) {
      (*core_.*event)(arguments...);
    }
  }
};
