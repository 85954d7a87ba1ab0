// The events by which a DTM tells the frame application what happened, from any thread. A failing
// call to the frame is logged and not repeated.
#pragma once

#include "platform/com/Text.h"

class IDTMNotification {
 public:
  virtual ~IDTMNotification() = default;

  virtual void SignalParameterChanged() = 0;
  // Answers whether the frame accepted.
  virtual bool SignalSaveRequest() = 0;
  virtual void SignalFunctionChanged() = 0;
  virtual void SignalFunctionFinished(const _bstr_t& invokeId, bool success) = 0;
  virtual void SingalApplicationClosed(const _bstr_t& invokeId) = 0;
  virtual void SignalPreparedToRelease() = 0;
  virtual void SignalScanResponse(const _bstr_t& invokeId, const _bstr_t& result) = 0;
  virtual void SignalError(const _bstr_t& message) = 0;
  virtual void SignalOnlineStateChanged(bool online) = 0;
  virtual void SignalPreparedToReleaseCommunication() = 0;
  virtual void SignalProgress(const _bstr_t& title, short percent, bool show) = 0;
  virtual void SignalUploadFinished(const _bstr_t& invokeId, bool success) = 0;
  virtual void SignalDownloadFinished(const _bstr_t& invokeId, bool success) = 0;
  virtual void SignalPrint(long functionId, bool checkPrintable) = 0;
  // Starts or ends a transaction, and answers whether the frame accepted.
  virtual bool SignalAuditTrailTransaction(bool start) = 0;
  virtual void SignalAuditTrailEvent(const _bstr_t& entry) = 0;
  virtual void SignalExplorerEvent1(const _bstr_t& first, const _bstr_t& second) = 0;
  virtual void SignalExplorerEvent2(const _bstr_t& first, const _bstr_t& second) = 0;
  virtual void SignalExplorerEvent3(const _bstr_t& first, const _bstr_t& second) = 0;
};
