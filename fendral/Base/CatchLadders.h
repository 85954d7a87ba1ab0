// The two ways in which the library deals with any kind of exception: it logs it, or it converts it
// into a CBaseException.
#pragma once

#include <type_traits>

#include "fendral/Base/BaseException.h"
#include "fendral/Base/Log.h"

// The logging ladder; call it inside a catch handler. Exceptions without a location of their own
// are logged with the handler's.
void LogCurrentException(const LogSource& source, const Location& handler = "") noexcept;

// The converting ladder; call it inside a catch handler.
CBaseException ConvertCurrentException(const Location& method);

// Runs the work and logs what it throws. Answers the work's result, which is false, null or empty
// after a failure; for work without a result, whether it completed.
template <class Work>
auto RunLogged(const LogSource& source, Work&& work, const Location& handler = "") noexcept {
  using Result = std::invoke_result_t<Work>;
  try {
    if constexpr (std::is_void_v<Result>) {
      work();
      return true;
    } else {
      return work();
    }
  } catch (...) {
    LogCurrentException(source, handler);
    return std::conditional_t<std::is_void_v<Result>, bool, Result>{};
  }
}

// Runs the work and passes what it throws on as a CBaseException that names the method.
template <class Work>
auto RunWithContext(const Location& method, Work&& work) {
  try {
    return work();
  } catch (...) {
    throw ConvertCurrentException(method);
  }
}

// Runs the work and answers what it threw, converted. The answer is not set when it completed.
template <class Work>
[[nodiscard]] CBaseException RunCatching(const Location& method, Work&& work) {
  try {
    work();
    return {};
  } catch (...) {
    return ConvertCurrentException(method);
  }
}

// RunLogged, with the failure converted first, so that its entry names the method.
template <class Work>
auto RunLoggedWithContext(const LogSource& source, const Location& method, Work&& work) noexcept {
  return RunLogged(source, [&] { return RunWithContext(method, work); });
}
