// Writing log entries. Source and location are worked out only for an entry that is written.
#pragma once

#include <concepts>

#include "fendral/Base/BaseException.h"
#include "fendral/Base/Location.h"
#include "fendral/Base/Logger.h"

// Who an entry is about: nobody, a text, or a DTM, which is named by its device tag.
class LogSource {
 public:
  LogSource() = default;
  LogSource(const _bstr_t& text) : text_(text) {}
  // The pointer may be null.
  template <class Dtm>
  requires requires(Dtm* dtm) { dtm->GetDeviceTag(); }
  LogSource(Dtm* dtm)
      : dtm_(dtm), getTag_([](void* self) { return static_cast<Dtm*>(self)->GetDeviceTag(); }) {}

  _bstr_t GetText() const { return dtm_ ? getTag_(dtm_) : text_; }

 private:
  _bstr_t text_;
  void* dtm_ = nullptr;
  _bstr_t (*getTag_)(void*) = nullptr;
};

// Test this before building a costly message.
inline bool IsLogged(LogLevel level) { return GetLogger()->IsEnabled(level); }

void Log(LogLevel level, const LogSource& source, const Location& location,
         com::TextView message = {}, com::TextView detail = {}) noexcept;

// The trace that a method has been entered.
inline void LogEntry(const LogSource& source, const Location& method) noexcept {
  Log(LogLevel::LibraryTrace, source, method);
}

// An error with the exception's own location, error text and message.
void LogException(const LogSource& source, const CBaseException& exception) noexcept;
