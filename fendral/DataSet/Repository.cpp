/*
 * Keeps named variants in a map ordered by key and stores them in a stream as a count followed by
 * pairs of key and value. Load goes through SetValue, so a key that is already there gets the
 * stream's value and the length limit holds for loaded texts too.
 */
#include "fendral/DataSet/Repository.h"

#include <stdexcept>

#include "fendral/Base/BaseException.h"

void CRepository::SetValue(const _bstr_t& key, const _variant_t& value) {
  // With the 2 bytes of the terminator, 524287 characters take exactly the 1048576 bytes allowed;
  // one more is refused.
  if (V_VT(&value) == VT_BSTR &&
      SysStringByteLen(V_BSTR(&value)) + sizeof(wchar_t) > kMaxVariantTextBytes) {
    throw CBaseException("CRepository::SetValue", ErrorCode::InvalidArgument, key);
  }
  entries_[key] = value;
  modified_ = true;
}

_variant_t CRepository::GetValue(const _bstr_t& key) const {
  const auto entry = entries_.find(key);
  if (entry == entries_.end()) {
    throw std::runtime_error("CRepository: Item not found");
  }
  return entry->second;
}

void CRepository::Save(CStreamWrapper& stream) const {
  stream.WriteDWORD(static_cast<std::uint32_t>(entries_.size()));
  for (const auto& [key, value] : entries_) {
    stream.WriteString(key);
    stream.WriteVariant(value);
  }
}

void CRepository::Load(CStreamWrapper& stream) {
  // A damaged count does no harm: every entry takes bytes, and the stream's end raises an error.
  for (std::uint32_t left = stream.ReadDWORD(); left > 0; --left) {
    const _bstr_t key = stream.ReadString();
    SetValue(key, stream.ReadVariant());
  }
  // SetValue has set the flag for each entry read.
  modified_ = false;
}
