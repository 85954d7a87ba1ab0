// Joining paths and finding files.
#pragma once

#include "platform/com/Paths.h"
#include "platform/com/Text.h"

// Puts a slash between the two unless the first ends with one.
_bstr_t CombineUrl(const _bstr_t& first, const _bstr_t& second);

// The same with a backslash; an empty folder is the current one.
_bstr_t CombinePath(const _bstr_t& folder, const _bstr_t& file);

// Ends with a backslash.
inline _bstr_t GetModuleDirectory(HMODULE module) { return com::GetModuleFolder(module); }

// A folder counts as well.
bool FileExists(const _bstr_t& path);
