// A small FDT frame application, made with com::Make. It agrees to everything until it is told to
// refuse. Its program must embed the FDT type library as its first one.
#pragma once

#include <vector>

#include "platform/com/Dual.h"
#include "platform/idl/Fdt.h"
#include "testbed/Recorder.h"

namespace testbed {

// IDtmEvents has a method of the same name and signature. This one is recorded as
// "IDtmScanEvents::OnScanResponse".
class ScanEvents : public com::Dual<IDtmScanEvents> {
  // If Frame overrode OnScanResponse itself, that one function would serve both interfaces and
  // could not tell which was called. This class therefore takes the call for its own interface and
  // passes it on under a name of its own. Being final, it keeps a derived class from merging the
  // two again.
  STDMETHODIMP OnScanResponse(BSTR invokeId, BSTR response) noexcept final {
    return OnScanResponseOfScanEvents(invokeId, response);
  }
  virtual HRESULT OnScanResponseOfScanEvents(BSTR invokeId, BSTR response) noexcept = 0;
};

// The counterpart for IDtmEvents, whose call is recorded under the plain name "OnScanResponse".
class DtmEvents : public com::Dual<IDtmEvents> {
  STDMETHODIMP OnScanResponse(BSTR invokeId, BSTR response) noexcept final {
    return OnScanResponseOfDtmEvents(invokeId, response);
  }
  virtual HRESULT OnScanResponseOfDtmEvents(BSTR invokeId, BSTR response) noexcept = 0;
};

// Each base adds an interface that a DTM can call on the frame. The two scan interfaces come in
// through the forwarding classes above, not through com::Dual directly, to keep their equally
// named methods apart.
class Frame : public RecordingObject<com::Dual<IFdtContainer>, DtmEvents, com::Dual<IDtmEvents2>,
                                     ScanEvents, com::Dual<IDtmAuditTrailEvents>,
                                     com::Dual<IExplorerEvents>, com::Dual<IFdtActiveX>,
                                     com::Dual<IFdtDialog>, com::Dual<IFdtTopology>> {
 public:
  // What UserDialog answers, whatever the dialog. It is public so that a caller can compare with
  // it.
  static constexpr wchar_t kDialogAnswer[] = L"ok";

  // Registers the FDT type library if the machine has none, as installing a frame does.
  Frame();

  // An empty folder unless one is set.
  void SetSchemaFolder(const _bstr_t& folder) { schemaFolder_ = folder; }

  // Puts a DTM below a channel. CreateChild does the same with a new ChildDtm.
  void AddChild(const _bstr_t& systemTag, const _bstr_t& channelPath, IDtm* dtm);

  // The action runs inside a request to close the user interface with that invoke id.
  void AddView(const _bstr_t& invokeId, std::function<void()> close);
  // Needed when a view goes away by itself, or its action would still run on a later request. An
  // unknown id is ignored, as is one whose action is just running, since its entry is already
  // gone.
  void RemoveView(const _bstr_t& invokeId) { views_.erase(invokeId); }

 private:
  // A DTM and its place in the topology. Neither text has to be unique in the list.
  struct Child {
    _bstr_t systemTag;
    // Compared as a whole text, so a child below one channel is not listed for another.
    _bstr_t channelPath;
    // Holds a reference, so the child lives at least until DeleteChild removes it or the frame
    // goes.
    com::Ptr<IDtm> dtm;
  };

  // The interface methods are private here, yet a DTM can call them, since access is checked
  // against the interface type it holds. Code with a Frame pointer is kept to the public methods.
  STDMETHODIMP SaveRequest(BSTR systemTag, VARIANT_BOOL* result) noexcept override;
  STDMETHODIMP LockDataSet(BSTR systemTag, VARIANT_BOOL* result) noexcept override;
  STDMETHODIMP UnlockDataSet(BSTR systemTag, VARIANT_BOOL* result) noexcept override;
  STDMETHODIMP GetXMLSchemaPath(BSTR* schemaPath) noexcept override;

  STDMETHODIMP OnParameterChanged(BSTR systemTag, BSTR parameters) noexcept override;
  STDMETHODIMP OnErrorMessage(BSTR systemTag, BSTR errorMessage) noexcept override;
  STDMETHODIMP OnProgress(BSTR systemTag, BSTR title, short percent,
                          VARIANT_BOOL show) noexcept override;
  STDMETHODIMP OnUploadFinished(BSTR invokeId, VARIANT_BOOL success) noexcept override;
  STDMETHODIMP OnDownloadFinished(BSTR invokeId, VARIANT_BOOL success) noexcept override;
  STDMETHODIMP OnApplicationClosed(BSTR invokeId) noexcept override;
  STDMETHODIMP OnFunctionChanged(BSTR systemTag) noexcept override;
  STDMETHODIMP OnChannelFunctionChanged(BSTR systemTag, BSTR channelPath) noexcept override;
  STDMETHODIMP OnPrint(BSTR systemTag, BSTR functionCall) noexcept override;
  STDMETHODIMP OnNavigation(BSTR systemTag) noexcept override;
  STDMETHODIMP OnOnlineStateChanged(BSTR systemTag, VARIANT_BOOL online) noexcept override;
  STDMETHODIMP OnPreparedToRelease(BSTR systemTag) noexcept override;
  STDMETHODIMP OnPreparedToReleaseCommunication(BSTR systemTag) noexcept override;
  STDMETHODIMP OnInvokedFunctionFinished(BSTR invokeId, VARIANT_BOOL success) noexcept override;
  // Reached only through DtmEvents::OnScanResponse. It is no interface method itself, hence the
  // plain HRESULT.
  HRESULT OnScanResponseOfDtmEvents(BSTR invokeId, BSTR response) noexcept override;

  STDMETHODIMP OnStateChanged(BSTR systemTag, BSTR transition) noexcept override;

  HRESULT OnScanResponseOfScanEvents(BSTR invokeId, BSTR response) noexcept override;
  STDMETHODIMP OnScanHardwareResponse(BSTR invokeId, BSTR response) noexcept override;

  STDMETHODIMP OnStartTransaction(BSTR systemTag, VARIANT_BOOL* result) noexcept override;
  STDMETHODIMP OnAuditTrailEvent(BSTR systemTag, BSTR logEntry) noexcept override;
  STDMETHODIMP OnEndTransaction(BSTR systemTag, VARIANT_BOOL* result) noexcept override;

  STDMETHODIMP OnExplorerEvent1(BSTR first, BSTR second) noexcept override;
  STDMETHODIMP OnExplorerEvent2(BSTR first, BSTR second) noexcept override;
  STDMETHODIMP OnExplorerEvent3(BSTR first, BSTR second) noexcept override;
  // Answers without being recorded.
  STDMETHODIMP Reserved() noexcept override { return E_NOTIMPL; }

  STDMETHODIMP OpenActiveXControlRequest(BSTR systemTag, BSTR functionCall,
                                         VARIANT_BOOL* result) noexcept override;
  STDMETHODIMP CloseActiveXControlRequest(BSTR invokeId, VARIANT_BOOL* result) noexcept override;
  STDMETHODIMP UserDialog(BSTR systemTag, BSTR dialog, BSTR* answer) noexcept override;

  STDMETHODIMP GetChildren(BSTR systemTag, BSTR channelPath, BSTR* children) noexcept override;
  STDMETHODIMP CreateChild(BSTR deviceType, BSTR channelPath,
                           BSTR* childSystemTag) noexcept override;
  STDMETHODIMP DeleteChild(BSTR systemTag, BSTR channelPath,
                           VARIANT_BOOL* result) noexcept override;
  STDMETHODIMP GetDtmForSystemTag(BSTR systemTag, IDtm** dtm) noexcept override;
  STDMETHODIMP ReleaseDtmForSystemTag(BSTR systemTag, VARIANT_BOOL* result) noexcept override;
  // These three neither write their out parameters nor leave a record, so a caller must look at
  // the HRESULT before it reads a result.
  STDMETHODIMP GetParentNodes(BSTR, BSTR*) noexcept override { return E_NOTIMPL; }
  STDMETHODIMP GetDtmInfoList(BSTR*) noexcept override { return E_NOTIMPL; }
  STDMETHODIMP MoveChild(BSTR, BSTR, VARIANT_BOOL*) noexcept override { return E_NOTIMPL; }

  _bstr_t schemaFolder_;
  // The order of adding matters: GetChildren lists in it, and it decides which of two equal system
  // tags is found.
  std::vector<Child> children_;
  // Counts the children ever made by CreateChild, not those present. AddChild leaves it alone.
  int createdChildren_ = 0;
  // The closing actions by invoke id. Each runs at most once, because the request takes it out
  // first. Whatever an action refers to must outlive its entry.
  std::map<_bstr_t, std::function<void()>, com::TextLess> views_;
};

}  // namespace testbed
