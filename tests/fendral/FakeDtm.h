// Stand-ins for the DTM's internal interfaces. They record what is asked of them and answer what
// the test has set. Calls may come from any thread; set the plain members before other threads run.
#pragma once

#include <algorithm>
#include <atomic>
#include <functional>
#include <map>
#include <mutex>
#include <set>
#include <string>
#include <vector>

#include "fendral/Base/BaseException.h"
#include "fendral/Interfaces/ContainerServices.h"
#include "fendral/Interfaces/DTMBaseCallback.h"
#include "fendral/Interfaces/DTMNotification.h"
#include "fendral/Interfaces/DTMStatus.h"

using Calls = std::vector<std::string>;

// A call reads "Name" or "Name(first,second)", with flags and enumerations as numbers. The fakes
// that one object derives from share one record, which shows the order of their calls.
class CallRecord {
 public:
  // Returns a copy made under the lock, so the caller can walk through it while other threads go
  // on recording.
  Calls GetCalls() const {
    const std::lock_guard lock(mutex_);
    return calls_;
  }

  // The calls since the last time that they were taken.
  Calls TakeCalls() {
    const std::lock_guard lock(mutex_);
    // Taking and emptying happen under one lock, so a call from another thread lands either in
    // this result or in the next, and is not lost between them.
    return std::exchange(calls_, {});
  }

  int CountCalls(std::string_view start) const {
    // Matches the beginning of the text: "SetBusy" counts both values, while "SetBusy(1" counts
    // just the calls with true. It works on a copy, so the lock is free while counting.
    return std::ranges::count_if(GetCalls(), [&](auto& call) { return call.starts_with(start); });
  }

  // Runs inside each recorded call, so it can throw, call back or wake a waiting test.
  std::function<void(const std::string&)> onCall;

 protected:
  // Each argument is appended with a comma after it, and the last comma then turns into the
  // closing bracket: SetBusy with true grows from "SetBusy(" to "SetBusy(1," and ends as
  // "SetBusy(1)". Without arguments the bare name stays, as there would be no comma to replace.
  void Record(std::string call, const auto&... arguments) {
    if constexpr (sizeof...(arguments) > 0) {
      call += '(';
      ((call += Format(arguments) + ','), ...);
      call.back() = ')';
    }
    {
      // The lock ends before onCall runs, because onCall may read the record and one thread must
      // not lock a std::mutex twice. The call is stored first, so it stays in the record even if
      // onCall throws.
      const std::lock_guard lock(mutex_);
      calls_.push_back(call);
    }
    if (onCall) {
      onCall(call);
    }
  }

 private:
  static std::string Format(const _bstr_t& text) { return com::Narrow(text); }
  // Takes the arguments that are not a _bstr_t. The cast to long makes true 1 and turns an
  // enumeration into its underlying number.
  static std::string Format(auto number) { return std::to_string(static_cast<long>(number)); }

  mutable std::mutex mutex_;
  Calls calls_;
};

// Records the setters only.
class FakeStatus : public IDTMStatus, public virtual CallRecord {
 public:
  // Takes over any state without checking the transition. The flag and the text that come with it
  // are not recorded.
  void SetState(DtmState newState, bool, const _bstr_t&) override {
    Set("SetState", state, newState);
  }
  DtmState GetState() override { return state; }
  // The answer depends on the refused set alone and not on state, so a test can refuse an
  // operation in any state.
  void VerifyCondition(DtmOperation operation) override {
    Verify(!refusedOperations.contains(operation));
  }
  void VerifyCondition(FrameOperation operation) override {
    Verify(!refusedFrameOperations.contains(operation));
  }

  void SetDataSetState(DataSetState value) override { Set("SetDataSetState", dataSetState, value); }
  DataSetState GetDataSetState() override { return dataSetState; }
  void SetIsCommunicating(bool value) override { Set("SetIsCommunicating", communicating, value); }
  void SetBusy(bool value) override { Set("SetBusy", busy, value); }
  bool IsBusy() override { return busy; }
  void CanOpenPrivateDialog(bool value) override {
    Set("CanOpenPrivateDialog", privateDialogEnabled, value);
  }
  bool IsPrivateDialogEnabled() override { return privateDialogEnabled; }
  void SetIsModifiedInDevice(bool value) override {
    Set("SetIsModifiedInDevice", modifiedInDevice, value);
  }
  bool IsModifiedInDevice() override { return modifiedInDevice; }
  void SetSystemGuiLabel(const _bstr_t& value) override {
    Set("SetSystemGuiLabel", systemGuiLabel, value);
  }
  _bstr_t GetSystemGuiLabel() override { return systemGuiLabel; }

  _bstr_t GetDeviceTag() override { return deviceTag; }
  _bstr_t GetSystemTag() override { return systemTag; }
  _bstr_t GetVersionInfo() override { return versionInfo; }
  FdtVersionNumber GetFdtVersion() override { return fdtVersion; }
  _bstr_t GetLanguage() override { return language; }

  // Atomic because code on another thread may set these values while a test reads them.
  std::atomic<DtmState> state = DtmState::Configured;
  std::atomic<DataSetState> dataSetState = DataSetState::Default;
  std::atomic<bool> communicating = false;
  std::atomic<bool> busy = false;
  std::atomic<bool> privateDialogEnabled = false;
  std::atomic<bool> modifiedInDevice = false;
  std::set<DtmOperation> refusedOperations;
  std::set<FrameOperation> refusedFrameOperations;
  FdtVersionNumber fdtVersion = FdtVersionNumber::Fdt12;
  _bstr_t deviceTag = L"DeviceTag";
  _bstr_t systemTag = L"SystemTag";
  _bstr_t systemGuiLabel;
  _bstr_t versionInfo;
  _bstr_t language = L"1033";

 private:
  // Stores the value before it is recorded, so that onCall, or a test that it wakes, already reads
  // the new one. The member is taken by reference with a deduced type, since it may be an atomic
  // or a _bstr_t.
  void Set(const char* name, auto& member, const auto& value) {
    member = value;
    Record(name, value);
  }

  static void Verify(bool allowed) {
    if (!allowed) {
      throw CBaseException("FakeStatus::VerifyCondition", ErrorCode::RejectedByStateMachine);
    }
  }
};

class FakeNotification : public IDTMNotification, public virtual CallRecord {
 public:
  void SignalParameterChanged() override { Record(__func__); }
  bool SignalSaveRequest() override {
    Record(__func__);
    return frameAccepts;
  }
  void SignalFunctionChanged() override { Record(__func__); }
  void SignalFunctionFinished(const _bstr_t& invokeId, bool success) override {
    Record(__func__, invokeId, success);
  }
  void SingalApplicationClosed(const _bstr_t& invokeId) override { Record(__func__, invokeId); }
  void SignalPreparedToRelease() override { Record(__func__); }
  void SignalScanResponse(const _bstr_t& invokeId, const _bstr_t& result) override {
    Record(__func__, invokeId, result);
  }
  void SignalError(const _bstr_t& message) override { Record(__func__, message); }
  void SignalOnlineStateChanged(bool online) override { Record(__func__, online); }
  void SignalPreparedToReleaseCommunication() override { Record(__func__); }
  void SignalProgress(const _bstr_t& title, short percent, bool show) override {
    Record(__func__, title, percent, show);
  }
  void SignalUploadFinished(const _bstr_t& invokeId, bool success) override {
    Record(__func__, invokeId, success);
  }
  void SignalDownloadFinished(const _bstr_t& invokeId, bool success) override {
    Record(__func__, invokeId, success);
  }
  void SignalPrint(long functionId, bool checkPrintable) override {
    Record(__func__, functionId, checkPrintable);
  }
  bool SignalAuditTrailTransaction(bool start) override {
    Record(__func__, start);
    return frameAccepts;
  }
  void SignalAuditTrailEvent(const _bstr_t& entry) override { Record(__func__, entry); }
  // The explorer events leave their arguments out of the record, so a test can tell just which of
  // them came.
  void SignalExplorerEvent1(const _bstr_t&, const _bstr_t&) override { Record(__func__); }
  void SignalExplorerEvent2(const _bstr_t&, const _bstr_t&) override { Record(__func__); }
  void SignalExplorerEvent3(const _bstr_t&, const _bstr_t&) override { Record(__func__); }

  // The one answer to save requests and to both values of start in an audit trail transaction. It
  // is read after the recording, so onCall can still change it.
  bool frameAccepts = true;
};

class FakeContainerServices : public IContainerServices, public virtual CallRecord {
 public:
  com::Ptr<IFdtContainer> GetContainer() override { return container; }

  bool OpenActiveXRequest(const _bstr_t& functionCall) override {
    Record(__func__, functionCall);
    return grantsViews;
  }
  bool CloseActiveXRequest(const _bstr_t& invokeId, bool decoupled) override {
    Record(__func__, invokeId, decoupled);
    return grantsViews;
  }
  _bstr_t UserDialog(const _bstr_t& dialog) override {
    Record(__func__, dialog);
    return dialogAnswer;
  }

  bool LockDataSet() override {
    Record(__func__);
    return grantsLock;
  }
  bool UnlockDataSet() override {
    Record(__func__);
    return grantsUnlock;
  }

  com::Ptr<IDtm> GetDTMForSystemTag(const _bstr_t& tag) override {
    Record(__func__, tag);
    // Looks up with find, because the index operator would add an empty entry for an unknown tag.
    // Such a tag gives null.
    const auto found = dtms.find(tag);
    return found == dtms.end() ? nullptr : found->second;
  }
  // Leaves dtms as it is, so a released DTM can be fetched again by the same tag.
  bool ReleaseDTMForSystemTag(const _bstr_t& tag) override {
    Record(__func__, tag);
    return true;
  }
  bool IsProtocolRequired(const _bstr_t& child, const _bstr_t& protocolId) override {
    Record(__func__, child, protocolId);
    return protocolRequired;
  }
  void GetLinkedDTMs(const _bstr_t& tag, const _bstr_t& channelPath,
                     std::vector<_bstr_t>& found) override {
    Record(__func__, tag, channelPath);
    // Appends to what the caller's vector already holds. The answer is the same for every tag and
    // path.
    found.insert(found.end(), children.begin(), children.end());
  }

  void GetChildren(const _bstr_t& channelName, std::vector<_bstr_t>& found) override {
    Record(__func__, channelName);
    found.insert(found.end(), children.begin(), children.end());
  }
  void DeleteChild(const _bstr_t& channelName, const _bstr_t& child) override {
    Record(__func__, channelName, child);
  }
  // Gives the same tag for each child and adds nothing to children, so later lists do not show it
  // unless the test puts it there.
  _bstr_t CreateChild(const _bstr_t& channelName, const _bstr_t& childDocument) override {
    Record(__func__, channelName, childDocument);
    return L"NewChild";
  }

  com::Ptr<IFdtContainer> container;
  bool grantsViews = true;
  bool grantsLock = true;
  bool grantsUnlock = true;
  bool protocolRequired = true;
  _bstr_t dialogAnswer;
  // The system tags below every channel, and the DTMs that can be had for them.
  std::vector<_bstr_t> children;
  std::map<_bstr_t, com::Ptr<IDtm>, com::TextLess> dtms;
};

// The hooks around the data set; the others keep their defaults.
class FakeCallback : public IDTMBaseCallback, public virtual CallRecord {
 public:
  // Reading the tag leaves no trace in the record. It comes from callbackTag, which is separate
  // from deviceTag though both start with the same text.
  _bstr_t Callback_GetTag() override { return callbackTag; }
  bool Callback_AcceptDeviceType(CDeviceType&) override {
    Record(__func__);
    return acceptsDeviceType;
  }
  void Callback_InitNew(CDeviceType&) override { Record(__func__); }
  void Callback_OnStatusChanged(StatusChange change) override { Record(__func__, change); }
  void Callback_FillParameterDocument(CDTMParameterDocumentImpl&) override { Record(__func__); }

  _bstr_t callbackTag = L"DeviceTag";
  bool acceptsDeviceType = true;
};

// Each base derives virtually from CallRecord, so this object holds one record and one onCall.
// Calls to the status, the notifications, the container and the hooks thus stand in one sequence,
// and one object can be passed for each of these interfaces.
class FakeDtm : public FakeStatus,
                public FakeNotification,
                public FakeContainerServices,
                public FakeCallback {};
