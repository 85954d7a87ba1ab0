/*
 * Joins URLs and paths through one helper, and asks Windows for a path's attributes to see whether
 * it exists.
 */
#include "fendral/Base/Paths.h"

namespace {

_bstr_t Join(const _bstr_t& first, const wchar_t* separator, const _bstr_t& second) {
  return com::EndsWith(first, separator) ? first + second : first + separator + second;
}

}  // namespace

_bstr_t CombineUrl(const _bstr_t& first, const _bstr_t& second) {
  return Join(first, L"/", second);
}

_bstr_t CombinePath(const _bstr_t& folder, const _bstr_t& file) {
  // Without the dot, an empty folder would give "\file", in the root of the current drive.
  return Join(com::IsEmpty(folder) ? _bstr_t(L".") : folder, L"\\", file);
}

bool FileExists(const _bstr_t& path) {
  return GetFileAttributesW(com::CStr(path)) != INVALID_FILE_ATTRIBUTES;
}
