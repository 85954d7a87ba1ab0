/*
 * Log tests the level first and only then builds the source and location texts for the process's
 * logger; LogException feeds it the parts of an exception.
 */
#include "fendral/Base/Log.h"

#include "platform/com/Error.h"

void Log(LogLevel level, const LogSource& source, const Location& location, com::TextView message,
         com::TextView detail) noexcept {
  if (!IsLogged(level)) {
    return;
  }
  // A device whose tag cannot be read still gets its entry.
  _bstr_t sourceText;
  com::Attempt([&] { sourceText = source.GetText(); });
  com::Attempt([&] {
    GetLogger()->Log(level, sourceText, location.Format(), com::ToText(message),
                     com::ToText(detail));
  });
}

void LogException(const LogSource& source, const CBaseException& exception) noexcept {
  // The exception's getters run before Log is entered, outside its own Attempts, so they need this
  // one.
  com::Attempt([&] {
    Log(LogLevel::Error, source, Location(exception.GetLocation()), exception.GetErrorText(),
        exception.GetMessage());
  });
}
