// The job handler as a channel sees it. Every operation logs its own failures. The channel data is
// the device's, and reaches the job factories unread.
#pragma once

#include "platform/com/Text.h"
#include "platform/idl/Fdt.h"

class IJobHandlerBase {
 public:
  virtual ~IJobHandlerBase() = default;

  // These answer whether a job was queued.
  virtual bool ConnectRequest(IFdtCommunicationEvents* callback, const _bstr_t& invokeId,
                              const _bstr_t& protocolId, const _bstr_t& request,
                              void* channelData) = 0;
  virtual bool DisconnectRequest(const _bstr_t& invokeId, const _bstr_t& request,
                                 void* channelData) = 0;
  virtual bool TransactionRequest(const _bstr_t& invokeId, const _bstr_t& request,
                                  void* channelData) = 0;
  virtual bool TopologyScanRequest(const _bstr_t& reference, void* channelData) = 0;
  virtual bool ChannelScanRequest(const _bstr_t& reference, const _bstr_t& request,
                                  void* channelData) = 0;

  // Answers whether the running scan was cancelled.
  virtual bool CancelAction(const _bstr_t& reference, void* channelData) = 0;
  // Closes the connection that the request names, without calling the child.
  virtual void Abort(const _bstr_t& request, void* channelData) = 0;
  virtual void CloseAll(bool sendAbort) = 0;
};
