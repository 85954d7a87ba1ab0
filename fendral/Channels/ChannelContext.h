// What the channels of one DTM share. The frame may hold a channel longer than the DTM lives, so
// the DTM cuts them all off here when it terminates; from then on their calls fail.
#pragma once

#include "fendral/Channels/ChannelOwner.h"

class CChannelContext {
 public:
  explicit CChannelContext(IChannelOwner* owner) : owner_(owner) {}

  void CutOff() { owner_ = nullptr; }
  // Null once cut off.
  IChannelOwner* GetOwner() const { return owner_; }

  // The channels mostly have the same protocols document, which is then validated against the
  // schemas only once.
  bool IsKnownValid(const _bstr_t& protocols) const { return com::Equals(protocols, valid_); }
  void SetKnownValid(const _bstr_t& protocols) { valid_ = protocols; }

 private:
  IChannelOwner* owner_;
  _bstr_t valid_;
};
