// The core's events. They go to the frame in every state; a frame that lacks the interface is
// passed over in silence.
#include "fendral/Base/CatchLadders.h"
#include "fendral/Base/Conversions.h"
#include "fendral/Core/DTMBaseImpl.h"
#include "fendral/Xml/XMLLoader.h"

namespace {

using CConversions::to_variant_bool;

constexpr wchar_t kExplorerView[] = L"CorvathUI.ExplorerView";

constexpr wchar_t kEmptyTopologyScan[] =
    L"<?xml version='1.0'?>\t\t\t\t\t\t\t\t"
    L"<TopologyScan xmlns='x-schema:DTMTopologyScanSchema.xml' "
    L"xmlns:dtmInfo='x-schema:DTMInformationSchema.xml' "
    L"xmlns:fdt='x-schema:FDTDataTypesSchema.xml' >\t\t\t\t\t\t\t\t"
    L"</TopologyScan>";

void LogFailure(CFrameLink* frame, const Location& event, const wchar_t* call, HRESULT result) {
  Log(LogLevel::Error, frame, event, _bstr_t(call) + L" failed!", CConversions::to_string(result));
}

// Answers whether the frame offers the interface. The link is held by value, because the core may
// be gone when the frame returns.
template <class Events, class... Parameters, class... Arguments>
bool Send(std::shared_ptr<CFrameLink> frame, const Location& event, const wchar_t* name,
          HRESULT (STDMETHODCALLTYPE Events::*call)(Parameters...), Arguments... arguments) {
  bool offered = true;
  const auto send = [&] {
    const auto events = frame->Get<Events>();
    offered = events != nullptr;
    if (const HRESULT result = offered ? (events.Get()->*call)(arguments...) : S_OK;
        FAILED(result)) {
      LogFailure(frame.get(), event, name, result);
    }
  };
  RunLogged(frame.get(), send, event.WithoutMethod());
  return offered;
}

bool IsTopologyScan(const _bstr_t& result) {
  return com::Attempt([&] {
    GetXmlLoader()->CheckNamespace(LoadXml(result), L"x-schema:DTMTopologyScanSchema.xml");
  });
}

}  // namespace

void CDTMBaseImpl::SignalParameterChanged() {
  Send(frame_, "CDTMBaseImpl::SignalParameterChanged", L"OnParameterChanged",
       &IDtmEvents::OnParameterChanged, GetSystemTag(), _bstr_t(L""));
}

void CDTMBaseImpl::SignalFunctionChanged() {
  Send(frame_, "CDTMBaseImpl::SignalFunctionChanged", L"OnFunctionChanged",
       &IDtmEvents::OnFunctionChanged, GetSystemTag());
}

void CDTMBaseImpl::SignalFunctionFinished(const _bstr_t& invokeId, bool success) {
  Send(frame_, "CDTMBaseImpl::SignalFunctionFinished", L"OnInvokedFunctionFinished",
       &IDtmEvents::OnInvokedFunctionFinished, invokeId, to_variant_bool(success));
}

void CDTMBaseImpl::SingalApplicationClosed(const _bstr_t& invokeId) {
  Send(frame_, "CDTMBaseImpl::SingalApplicationClosed", L"OnApplicationClosed",
       &IDtmEvents::OnApplicationClosed, invokeId);
}

void CDTMBaseImpl::SignalPreparedToRelease() {
  Send(frame_, "CDTMBaseImpl::SignalPreparedToRelease", L"OnPreparedToRelease",
       &IDtmEvents::OnPreparedToRelease, GetSystemTag());
}

void CDTMBaseImpl::SignalError(const _bstr_t& message) {
  Send(frame_, "CDTMBaseImpl::SignalError", L"OnErrorMessage", &IDtmEvents::OnErrorMessage,
       GetSystemTag(), message);
}

void CDTMBaseImpl::SignalOnlineStateChanged(bool online) {
  Send(frame_, "CDTMBaseImpl::SignalOnlineStateChanged", L"OnOnlineStateChanged",
       &IDtmEvents::OnOnlineStateChanged, GetSystemTag(), to_variant_bool(online));
}

void CDTMBaseImpl::SignalPreparedToReleaseCommunication() {
  BindPreparedToReleaseCommunication()();
}

std::function<void()> CDTMBaseImpl::BindPreparedToReleaseCommunication() const {
  return [frame = frame_] {
    Send(frame, "CDTMBaseImpl::SignalPreparedToReleaseCommunication",
         L"OnPreparedToReleaseCommunication", &IDtmEvents::OnPreparedToReleaseCommunication,
         frame->GetSystemTag());
  };
}

void CDTMBaseImpl::SignalProgress(const _bstr_t& title, short percent, bool show) {
  Send(frame_, "CDTMBaseImpl::SignalProgress", L"OnProgress", &IDtmEvents::OnProgress,
       GetSystemTag(), title, percent, to_variant_bool(show));
}

void CDTMBaseImpl::SignalUploadFinished(const _bstr_t& invokeId, bool success) {
  NoteTransfer(success);
  Send(frame_, "CDTMBaseImpl::SignalUploadFinished", L"OnUploadFinished",
       &IDtmEvents::OnUploadFinished, invokeId, to_variant_bool(success));
}

void CDTMBaseImpl::SignalDownloadFinished(const _bstr_t& invokeId, bool success) {
  NoteTransfer(success);
  Send(frame_, "CDTMBaseImpl::SignalDownloadFinished", L"OnDownloadFinished",
       &IDtmEvents::OnDownloadFinished, invokeId, to_variant_bool(success));
}

void CDTMBaseImpl::NoteTransfer(bool success) {
  if (success) {
    SetIsModifiedInDevice(false);
    SetDataSetState(DataSetState::AllDataLoaded);
  }
}

void CDTMBaseImpl::SignalPrint(long functionId, bool checkPrintable) {
  RunLogged(this, [&] {
    const _bstr_t call = functionManager_.CreatePrintFunctionCall(
        functionId, checkPrintable, ApplicationId::NotSupported, FunctionCategory::None);
    Send(frame_, "CDTMBaseImpl::SignalPrint", L"OnPrint", &IDtmEvents::OnPrint, GetSystemTag(),
         call);
  });
}

void CDTMBaseImpl::SignalScanResponse(const _bstr_t& invokeId, const _bstr_t& result) {
  const Location event = "CDTMBaseImpl::SignalScanResponse";
  if (IsTopologyScan(result)) {
    Send(frame_, event, L"OnScanResponse", &IDtmEvents::OnScanResponse, invokeId, result);
  } else if (!Send(frame_, event, L"OnScanResponse", &IDtmScanEvents::OnScanResponse, invokeId,
                   result) &&
             GetFdtVersion() == FdtVersionNumber::Fdt12) {
    // Such a frame understands topology scans only, and still waits for an answer.
    RunLogged(this, [&] {
      if (const auto events = GetDtmEvents()) {
        events->OnScanResponse(invokeId, _bstr_t(kEmptyTopologyScan));
      }
    });
  }
}

bool CDTMBaseImpl::SignalSaveRequest() {
  const Location event = "CDTMBaseImpl::SignalSaveRequest";
  return RunLogged(this, [&] {
    const auto container = GetContainer();
    if (!container) {
      return false;
    }
    VARIANT_BOOL answer = VARIANT_FALSE;
    const HRESULT result = container->SaveRequest(GetSystemTag(), &answer);
    if (FAILED(result)) {
      LogFailure(frame_.get(), event, L"SaveRequest", result);
    } else if (answer != VARIANT_TRUE) {
      Log(LogLevel::Error, this, event, L"SaveRequest was not accepted!");
    }
    return IsAccepted(result, answer);
  });
}

bool CDTMBaseImpl::SignalAuditTrailTransaction(bool start) {
  return RunLogged(this, [&] {
    const auto auditTrail = GetDtmAuditTrailEvents();
    if (!auditTrail) {
      return false;
    }
    VARIANT_BOOL answer = VARIANT_FALSE;
    const HRESULT result = start ? auditTrail->OnStartTransaction(GetSystemTag(), &answer)
                                 : auditTrail->OnEndTransaction(GetSystemTag(), &answer);
    if (IsAccepted(result, answer)) {
      return true;
    }
    LogFailure(frame_.get(), "CDTMBaseImpl::SignalAuditTrailTransaction",
               start ? L"OnStartTransaction" : L"OnEndTransaction", result);
    return false;
  });
}

void CDTMBaseImpl::SignalAuditTrailEvent(const _bstr_t& entry) {
  RunLogged(this, [&] {
    GetXmlLoader()->Validate(L"CDTMBaseImpl::SignalAuditTrailEvent", entry, Validation::On);
    if (const auto auditTrail = GetDtmAuditTrailEvents()) {
      auditTrail->OnAuditTrailEvent(GetSystemTag(), entry);
    }
  });
}

void CDTMBaseImpl::SignalExplorerEvent1(const _bstr_t& first, const _bstr_t& second) {
  SignalExplorerEvent(&IExplorerEvents::OnExplorerEvent1, first, second);
}

void CDTMBaseImpl::SignalExplorerEvent2(const _bstr_t& first, const _bstr_t& second) {
  SignalExplorerEvent(&IExplorerEvents::OnExplorerEvent2, first, second);
}

void CDTMBaseImpl::SignalExplorerEvent3(const _bstr_t& first, const _bstr_t& second) {
  SignalExplorerEvent(&IExplorerEvents::OnExplorerEvent3, first, second);
}

void CDTMBaseImpl::SignalExplorerEvent(ExplorerEvent event, const _bstr_t& first,
                                       const _bstr_t& second) {
  RunLogged(this, [&] {
    if (const auto explorer = frame_->Get<IExplorerEvents>()) {
      (explorer.Get()->*event)(first, second);
      uiManager_.Notify(kExplorerView, UpdateType::Explorer, second);
    }
  });
}
