// Writes timestamped entries to a text file, or to the debugger when the configuration names none.
#pragma once

#include <atomic>

#include "fendral/Base/Logger.h"
#include "fendral/Threading/AutoLock.h"
#include "platform/com/Scoped.h"
#include "platform/com/Xml.h"

class CDefaultLogger final : public CLogger {
 public:
  bool Configure(const _bstr_t& configuration) noexcept override;
  bool IsEnabled(LogLevel level) const noexcept override { return active_ && level <= threshold_; }
  bool Log(LogLevel level, const _bstr_t& source, const _bstr_t& location, const _bstr_t& message,
           const _bstr_t& detail) noexcept override;
  bool WriteRaw(const _bstr_t& text) noexcept override;

 private:
  void ReadLogLevel(const xml::Document& configuration);
  bool OpenFile(const _bstr_t& path, bool truncate);
  void WriteLine(const _bstr_t& entry);

  CCriticalSection lock_;
  com::UniqueHandle file_;
  std::atomic<bool> active_ = false;
  std::atomic<LogLevel> threshold_ = LogLevel::Warning;
};
