// The linked-DTM list, filled from the frame's topology.
#pragma once

#include <vector>

#include "fendral/Core/LinkedDTMList.h"

// Set the services before Refresh, which raises NotInitialized without them. The pointer is not
// owned, and Clear keeps it. Clearing drops just the list's share of an entry, so a caller still
// holding one can go on using it.
class CLinkedDTMListImpl final : public CLinkedDTMList {
 public:
  void SetContainerServices(IContainerServices* services) override { services_ = services; }
  void Refresh(const _bstr_t& systemTag, const _bstr_t& channelPath,
               const _bstr_t& protocolId) override;
  void Clear() override { entries_.clear(); }

  long GetCount() const override { return static_cast<long>(entries_.size()); }
  std::shared_ptr<CLinkedDTM> GetAt(long index) const override;

 private:
  std::vector<std::shared_ptr<CLinkedDTM>> entries_;
  IContainerServices* services_ = nullptr;
};
