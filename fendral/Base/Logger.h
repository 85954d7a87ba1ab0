// The log of the whole process, for any thread. It is silent until it has been configured, and the
// first configuration that succeeds holds. Most code writes through Log.h.
#pragma once

#include "fendral/Base/Enumerations.h"
#include "platform/com/Text.h"

class CLogger {
 public:
  virtual ~CLogger() = default;

  // <Configuration outFile='...' logLevel='...' truncate='1'/>; answers whether the log is active.
  virtual bool Configure(const _bstr_t& configuration) noexcept = 0;
  virtual bool IsEnabled(LogLevel level) const noexcept = 0;

  // Both answer whether the entry was written.
  virtual bool Log(LogLevel level, const _bstr_t& source, const _bstr_t& location,
                   const _bstr_t& message, const _bstr_t& detail) noexcept = 0;
  virtual bool WriteRaw(const _bstr_t& text) noexcept = 0;
};

CLogger* GetLogger();
