#include "fendral/Services/DefaultLogger.h"

#include <cwchar>

#include "fendral/Base/Conversions.h"
#include "fendral/Xml/XMLLoaderImpl.h"
#include "fendral/Xml/XMLUtilities.h"

namespace {

_bstr_t MakePrefix() {
  SYSTEMTIME now;
  GetLocalTime(&now);
  wchar_t prefix[64];
  std::swprintf(prefix, std::size(prefix), L"[%04d-%02d-%02d %2d:%02d:%02d.%03d] [TID=%lu] ",
                now.wYear, now.wMonth, now.wDay, now.wHour, now.wMinute, now.wSecond,
                now.wMilliseconds, GetCurrentThreadId());
  return prefix;
}

std::string ToFileText(com::TextView text) {
  std::string bytes;
  for (const char c : com::Narrow(text)) {
    if (c == '\n') {
      bytes += '\r';
    }
    bytes += c;
  }
  return bytes;
}

}  // namespace

bool CDefaultLogger::Configure(const _bstr_t& configuration) noexcept {
  const CAutoLock lock(lock_);
  if (!active_) {
    com::Attempt([&] {
      const xml::Document document =
          CXMLLoaderImpl().LoadFromString(configuration, Validation::Off, NoNamespaces());
      ReadLogLevel(document);
      const xml::Node path = xml::SelectNode(document, L"//Configuration/@outFile");
      active_ = !path || OpenFile(xml::GetValue(path),
                                  CXMLUtilities::GetNodeValue(document, L"//@truncate") == L"1");
    });
  }
  return active_;
}

bool CDefaultLogger::Log(LogLevel level, const _bstr_t& source, const _bstr_t& location,
                         const _bstr_t& message, const _bstr_t& detail) noexcept {
  return IsEnabled(level) && com::Attempt([&] {
           WriteLine(L"Level: " + CConversions::to_string(static_cast<int>(level)) +
                     (com::IsEmpty(source) ? source : L", " + source) + L"\n" + location + L"\n" +
                     message + L"\n" + detail + L"\n");
         });
}

bool CDefaultLogger::WriteRaw(const _bstr_t& text) noexcept {
  return active_ && com::Attempt([&] { WriteLine(text + L"\n"); });
}

void CDefaultLogger::ReadLogLevel(const xml::Document& configuration) {
  const xml::Node attribute = xml::SelectNode(configuration, L"//Configuration/@logLevel");
  if (!attribute) {
    return;
  }
  const _bstr_t text = xml::GetValue(attribute);
  threshold_ = StringToLogLevel(text);
  com::Attempt([&] {
    const auto number = static_cast<LogLevel>(CConversions::to_byte(text));
    if (number >= LogLevel::Error && number <= LogLevel::LibraryTrace) {
      threshold_ = number;
    }
  });
}

// Appending through the system keeps whole the entries of several processes that share the file.
bool CDefaultLogger::OpenFile(const _bstr_t& path, bool truncate) {
  const HANDLE file =
      CreateFileW(com::CStr(path), FILE_APPEND_DATA, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                  truncate ? CREATE_ALWAYS : OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
  file_.reset(file != INVALID_HANDLE_VALUE ? file : nullptr);
  return file_ != nullptr;
}

void CDefaultLogger::WriteLine(const _bstr_t& entry) {
  const CAutoLock lock(lock_);
  const _bstr_t line = MakePrefix() + entry;
  if (!file_) {
    OutputDebugStringW(line);
    return;
  }
  const std::string bytes = ToFileText(line);
  DWORD written = 0;
  WriteFile(file_.get(), bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr);
  com::Check(written == bytes.size() ? S_OK : STG_E_WRITEFAULT);
}
