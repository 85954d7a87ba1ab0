/*
 * Puts an identifier, the version and the object count at the start of a stream, and tells by the
 * identifier whether a stream has them.
 */
#include "fendral/DataSet/StorageHeader.h"

namespace {

constexpr wchar_t kIdentifier[] = L"786733B6-1A38-4008-8279-35199C31106C";

}  // namespace

void CStorageHeader::Write(CStreamWrapper& stream) {
  version_ = StorageVersion::Current;
  stream.WriteString(kIdentifier);
  stream.WriteDWORD(static_cast<std::uint32_t>(version_));
  stream.WriteDWORD(objectCount_);
}

void CStorageHeader::Read(CStreamWrapper& stream) {
  stream.StoreSeekPointer();
  _bstr_t identifier;
  // A headerless stream may start with bytes that form no text; the identifier then stays empty
  // and the position is restored below.
  com::Attempt([&] { identifier = stream.ReadString(); });
  if (identifier == kIdentifier) {
    version_ = static_cast<StorageVersion>(stream.ReadDWORD());
    objectCount_ = stream.ReadDWORD();
  } else {
    version_ = StorageVersion::Headerless;
    stream.RestoreSeekPointer();
  }
}
