/*
 * Reads the log level from an ini file, checks it against the four known names and configures the
 * logger with the result and the log file's path. It then logs which level applies, as a warning
 * if the file's value had to be replaced.
 */
#include "VarnelDTMCommon/LogSetup.h"

#include <algorithm>

#include "VarnelDTMCommon/DeviceLog.h"
#include "platform/com/Xml.h"

namespace {

constexpr wchar_t kDefaultLevel[] = L"LOG_LEVEL_INFO";
constexpr const wchar_t* kLevels[] = {L"LOG_LEVEL_ERROR", L"LOG_LEVEL_WARNING", kDefaultLevel,
                                      L"LOG_LEVEL_TRACE"};

_bstr_t ReadLevel(const _bstr_t& iniFile) {
  wchar_t level[255];
  // A missing file or key gives the default, which counts as valid and so causes no warning. A key
  // with an empty value does cause one.
  GetPrivateProfileStringW(L"LOG", L"LEVEL", kDefaultLevel, level, std::size(level), iniFile);
  return level;
}

}  // namespace

void ConfigureLogging(const _bstr_t& iniFile, const _bstr_t& logFile) {
  const _bstr_t wanted = ReadLevel(iniFile);
  // The comparison is exact: log_level_info in small letters is not accepted.
  const bool valid = std::ranges::any_of(kLevels, [&](auto level) { return wanted == level; });
  const _bstr_t level = valid ? wanted : _bstr_t(kDefaultLevel);
  // The path may contain characters such as & or an apostrophe that would break the XML. The level
  // needs no escaping, being one of kLevels by now.
  GetLogger()->Configure(L"<Configuration outFile='" + xml::Escape(logFile) + L"' logLevel='" +
                         level + L"' />");

  constexpr wchar_t kMethod[] = L"VarnelDTMBase::Callback_InitializeLogging";
  if (valid) {
    LogFromDevice(LogLevel::Info, kMethod, L"DTM initiated with log level: " + level);
  } else {
    LogFromDevice(LogLevel::Warning, kMethod,
                  L"Log misconfigured with value '" + wanted + L"', falling back to default '" +
                      level + L"'");
  }
}
