#include "fendral/Jobs/ConnectionList.h"

#include <algorithm>

#include "fendral/Base/BaseException.h"
#include "fendral/Base/StringUtilities.h"

using CStringUtilities::ToLower;

std::size_t CConnectionList::Count() const {
  const CAutoLock lock(lock_);
  return connections_.size();
}

std::size_t CConnectionList::CountOpen() const {
  const CAutoLock lock(lock_);
  return std::ranges::count_if(connections_,
                               [](const auto& entry) { return !entry.second->IsClosing(); });
}

bool CConnectionList::Contains(const _bstr_t& reference) const {
  const CAutoLock lock(lock_);
  return connections_.contains(ToLower(reference));
}

std::vector<_bstr_t> CConnectionList::GetConnectionIds() const {
  const CAutoLock lock(lock_);
  std::vector<_bstr_t> ids;
  for (const auto& [key, connection] : connections_) {
    ids.push_back(connection->GetId());
  }
  return ids;
}

void CConnectionList::AddConnection(ConnectionPtr connection) {
  if (!connection) {
    throw CBaseException("CConnectionList::AddConnection", ErrorCode::InvalidArgument);
  }
  // Releasing a connection calls into its child, so one that is replaced goes outside the lock.
  const CAutoLock lock(lock_);
  connections_[ToLower(connection->GetId())].swap(connection);
}

ConnectionPtr CConnectionList::RemoveConnection(const _bstr_t& reference) {
  const CAutoLock lock(lock_);
  const auto found =
      com::IsEmpty(reference) ? connections_.begin() : connections_.find(ToLower(reference));
  return found == connections_.end() ? nullptr : connections_.extract(found).mapped();
}

ConnectionPtr CConnectionList::FindConnection(const _bstr_t& reference) const {
  const CAutoLock lock(lock_);
  const auto found = connections_.find(ToLower(reference));
  return found == connections_.end() ? nullptr : found->second;
}

void CConnectionList::MoveAllTo(IConnectionList& other) {
  const CAutoLock lock(lock_);
  while (ConnectionPtr first = RemoveConnection({})) {
    other.AddConnection(std::move(first));
  }
}
