// The log entries of the controller's own code, which have its file and line as their source and
// the bare method name as their location.
#pragma once

#include <source_location>

#include "fendral/Base/Conversions.h"
#include "fendral/Base/Log.h"

inline void LogFromDevice(LogLevel level, const wchar_t* method, com::TextView message,
                          std::source_location place = std::source_location::current()) {
  if (IsLogged(level)) {
    Log(level, com::Widen(place.file_name()) + L":" + CConversions::to_string(place.line()),
        Location(_bstr_t(method)), message);
  }
}
