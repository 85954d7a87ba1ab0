/*
 * Turns the framework's requests for work into job objects. Each Create method constructs a job
 * with what it needs of the link and the channel, initializes it with the ids and the request
 * document, and returns it without running it here. When a connection closes, the handler passes
 * itself to FollowConnections.
 */
#include "VarnelDTMCommon/JobHandler.h"

#include "VarnelDTMCommon/CommJobConnect.h"
#include "VarnelDTMCommon/CommJobDisconnect.h"
#include "VarnelDTMCommon/CommJobScan.h"
#include "VarnelDTMCommon/CommJobTransaction.h"
#include "VarnelDTMCommon/CommJobs.h"

namespace {

// The cast is unchecked, so the pointer must be the one to a ChannelAddress that
// VarnelDTMBase::CreateChannels gave to the channel.
ChannelAddress& ToAddress(void* channelData) {
  return *com::Require(static_cast<ChannelAddress*>(channelData));
}

}  // namespace

JobPtr CJobHandler::CreateConnectJob(IFdtCommunicationEvents* callback, const _bstr_t& invokeId,
                                     const _bstr_t& request, const _bstr_t&, void* channelData) {
  const auto job = std::make_shared<CCommJobConnect>(this, link_, ToAddress(channelData));
  job->Initialize(invokeId, callback, request);
  return job;
}

JobPtr CJobHandler::CreateDisconnectJob(const _bstr_t& invokeId, const _bstr_t& request, void*) {
  // Ending a connection needs neither the link nor the channel's address.
  const auto job = std::make_shared<CCommJobDisconnect>(this);
  job->Initialize(invokeId, request);
  return job;
}

JobPtr CJobHandler::CreateTransactionJob(const _bstr_t& invokeId, const _bstr_t& request,
                                         void* channelData) {
  const auto job = std::make_shared<CCommJobTransaction>(this, link_, ToAddress(channelData));
  job->Initialize(invokeId, request);
  return job;
}

JobPtr CJobHandler::CreateScanJob(const _bstr_t& reference, const _bstr_t& request,
                                  void* channelData) {
  // A scan gets only the channel's position, not its whole address, and additionally the target
  // for its notifications.
  const auto job =
      std::make_shared<CCommJobScan>(this, scanTarget_, link_, ToAddress(channelData).position);
  job->Initialize(reference, request);
  return job;
}

void CJobHandler::OnConnectionClosed(const _bstr_t&) { FollowConnections(*this); }
