#include "fendral/Jobs/Connection.h"

#include "fendral/Base/IdGenerator.h"

void CConnection::Initialize(IFdtCommunicationEvents* callback) {
  properties_.clear();
  ReleaseOptimization();
  callback_.Reset(callback);
  id_ = CIdGenerator::GetUuidString();
}

com::Ptr<IFdtCommunicationEvents> CConnection::GetCallback() {
  return keepingThread_ == GetCurrentThreadId() ? keptCallback_ : callback_.Get();
}

void CConnection::SetProperty(const _bstr_t& name, const _bstr_t& value) {
  properties_.insert_or_assign(name, value);
}

_bstr_t CConnection::GetProperty(const _bstr_t& name) const {
  const auto found = properties_.find(name);
  return found == properties_.end() ? L"" : found->second;
}

void CConnection::Optimize() {
  keptCallback_ = GetCallback();
  keepingThread_ = keptCallback_ ? GetCurrentThreadId() : 0;
}

void CConnection::ReleaseOptimization() {
  keepingThread_ = 0;
  keptCallback_.Reset();
}
