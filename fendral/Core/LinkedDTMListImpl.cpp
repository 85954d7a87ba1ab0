/*
 * Rebuilds the list from the children that the frame names below a channel. Entries are built one
 * by one, so an exception midway leaves those already added.
 */
#include "fendral/Core/LinkedDTMListImpl.h"

#include "fendral/Base/BaseException.h"
#include "fendral/Core/LinkedDTMImpl.h"

void CLinkedDTMListImpl::Refresh(const _bstr_t& systemTag, const _bstr_t& channelPath,
                                 const _bstr_t& protocolId) {
  const Location method = "CLinkedDTMListImpl::Refresh";
  if (!services_) {
    throw CBaseException(method, ErrorCode::NotInitialized);
  }
  Clear();
  std::vector<_bstr_t> children;
  services_->GetLinkedDTMs(systemTag, channelPath, children);
  for (const _bstr_t& child : children) {
    std::unique_ptr<CBusInformation> information = CreateBusInformation(protocolId);
    // Checked once per child, so an unsupported protocol raises nothing when the channel has no
    // children.
    if (!information) {
      throw CBaseException(method, ErrorCode::ProtocolNotSupported, protocolId);
    }
    const auto entry = std::make_shared<CLinkedDTMImpl>();
    if (entry->Initialize(child, std::move(information), services_)) {
      entries_.push_back(entry);
    }
  }
}

std::shared_ptr<CLinkedDTM> CLinkedDTMListImpl::GetAt(long index) const {
  // With three entries, 0 to 2 are valid. An empty list refuses every index.
  if (index < 0 || index >= GetCount()) {
    throw CBaseException("CLinkedDTMListImpl::GetAt", ErrorCode::InvalidIndex);
  }
  return entries_[index];
}
