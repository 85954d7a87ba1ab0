/*
 * Ties a channel to its DTM and guards the way in. Init stores the pointers that later calls rely
 * on, the flags filter which interfaces can be queried, and Run calls BeginCall before the work.
 * The owner is looked up in the shared context each time, so after the cut-off GetOwner,
 * GetCallback and GetJobHandler raise NotInitialized.
 */
#include "fendral/Channels/Channel.h"

void CChannel::Init(long flags, std::shared_ptr<CChannelContext> context,
                    IJobHandlerBase* jobHandler, CChannelCallbackBase* callback,
                    void* channelData) {
  flags_ = flags;
  context_ = std::move(context);
  jobHandler_ = jobHandler;
  callback_ = callback;
  channelData_ = channelData;
}

IUnknown* CChannel::FindInterface(REFIID id) {
  // COM expects the same answer throughout an object's life, so the flags must not change once the
  // channel is handed out.
  return QueryInterfaceByFlags(id) ? Object::FindInterface(id) : nullptr;
}

bool CChannel::QueryInterfaceByFlags(REFIID id) const {
  if (id == __uuidof(IFdtCommunication) || id == __uuidof(IFdtFunctionBlockData)) {
    return HasMode(ChannelMode::kCommunication | ChannelMode::kModuleSlot);
  }
  if (id == __uuidof(IFdtChannelSubTopology) || id == __uuidof(IFdtChannelSubTopology2) ||
      id == __uuidof(IFdtChannelScan)) {
    return HasMode(ChannelMode::kCommunication);
  }
  return true;
}

_bstr_t CChannel::GetDeviceTag() const {
  IChannelOwner* owner = FindOwner();
  return owner ? owner->GetStatus()->GetDeviceTag() : _bstr_t();
}

HRESULT CChannel::AnswerNotInitialized(BSTR* result) noexcept {
  if (!result) {
    return E_POINTER;
  }
  *result = nullptr;
  return ToHResult(ErrorCode::NotInitialized);
}

std::shared_ptr<void> CChannel::BeginCall(Operation operation) const {
  IChannelOwner* owner = GetOwner();
  // Tests whether an operation was given, not its value. The caller must hold the returned pointer
  // until its work is done, as Run does with a local.
  if (operation) {
    owner->GetStatus()->VerifyCondition(*operation);
  }
  return owner->KeepAlive();
}

IChannelOwner* CChannel::GetOwner() const {
  IChannelOwner* owner = FindOwner();
  if (!owner) {
    throw CBaseException("CChannel::GetOwner", ErrorCode::NotInitialized);
  }
  return owner;
}

CChannelCallbackBase* CChannel::GetCallback() const {
  // Called only for its exception; callback_ itself may still be null.
  GetOwner();
  return callback_;
}

IJobHandlerBase* CChannel::GetJobHandler(const Location& method) const {
  if (!jobHandler_ || !FindOwner()) {
    throw CBaseException(method, ErrorCode::NotInitialized);
  }
  return jobHandler_;
}
