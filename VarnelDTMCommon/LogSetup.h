// Sets the process-wide logger up from an ini file.
#pragma once

#include "platform/com/Text.h"

// The level is the key LEVEL of the section LOG; without a valid one it is LOG_LEVEL_INFO.
void ConfigureLogging(const _bstr_t& iniFile, const _bstr_t& logFile);
