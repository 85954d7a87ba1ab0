// How failures cross between COM's result codes and C++ exceptions.
#pragma once

#include <windows.h>

#include <comdef.h>

#include <new>
#include <type_traits>

namespace com {

// Raises a failing result as a _com_error; hands any other result back.
inline HRESULT Check(HRESULT result) {
  if (FAILED(result)) {
    throw _com_error(result);
  }
  return result;
}

// Raises E_POINTER for a missing object.
template <class T>
T* Require(T* object) {
  if (!object) {
    throw _com_error(E_POINTER);
  }
  return object;
}

// The border of a COM method that has no failure answer of its own. The work returns an HRESULT,
// or nothing for S_OK.
template <class Work>
HRESULT Guard(Work&& work) noexcept {
  try {
    if constexpr (std::is_void_v<std::invoke_result_t<Work>>) {
      work();
      return S_OK;
    } else {
      return work();
    }
  } catch (const _com_error& error) {
    return error.Error();
  } catch (const std::bad_alloc&) {
    return E_OUTOFMEMORY;
  } catch (...) {
    return E_FAIL;
  }
}

// Runs work whose failure has nobody to go to. Answers whether it completed.
template <class Work>
bool Attempt(Work&& work) noexcept {
  try {
    work();
    return true;
  } catch (...) {
    return false;
  }
}

}  // namespace com
