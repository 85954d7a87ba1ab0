#include "fendral/Services/LanguageSupportImpl.h"

#include <algorithm>
#include <cstring>
#include <optional>

#include "fendral/Base/CatchLadders.h"
#include "fendral/Base/Conversions.h"
#include "fendral/Xml/XMLLoaderImpl.h"
#include "platform/com/Scoped.h"

namespace {

constexpr char kSetLanguage[] = "CLanguageSupportImpl::SetLanguage";

// The value is compared here, not in the query, where a quote in it would change the query.
std::vector<xml::Node> SelectWithAttribute(IXMLDOMNode* document, const wchar_t* query,
                                           const wchar_t* attribute, const _bstr_t& value) {
  std::vector<xml::Node> nodes = xml::SelectNodes(document, query);
  std::erase_if(nodes, [&](const xml::Node& node) {
    const xml::Node found = xml::SelectNode(node, attribute);
    return !found || !com::Equals(xml::GetValue(found), value);
  });
  return nodes;
}

// Empty when the file opens but cannot be read.
std::string ReadWholeFile(const _bstr_t& path) {
  const HANDLE opened = CreateFileW(com::CStr(path), GENERIC_READ, 0, nullptr, OPEN_EXISTING,
                                    FILE_ATTRIBUTE_NORMAL, nullptr);
  if (opened == INVALID_HANDLE_VALUE) {
    const auto code = static_cast<ErrorCode>(GetLastError());
    throw CBaseException(kSetLanguage, code);
  }
  const com::UniqueHandle file(opened);
  LARGE_INTEGER size = {};
  GetFileSizeEx(file.get(), &size);
  if (size.HighPart != 0) {
    throw CBaseException(kSetLanguage, ErrorCode::OutOfMemory);
  }
  std::string bytes(size.LowPart, '\0');
  DWORD read = 0;
  ReadFile(file.get(), bytes.data(), size.LowPart, &read, nullptr);
  bytes.resize(read);
  return bytes;
}

// Both take from the front of the bytes. A number or a text counts only if something follows it.
std::optional<std::uint32_t> TakeNumber(std::string_view& bytes) {
  std::uint32_t number = 0;
  if (bytes.size() <= sizeof number) {
    return std::nullopt;
  }
  std::memcpy(&number, bytes.data(), sizeof number);
  bytes.remove_prefix(sizeof number);
  return number;
}

std::optional<_bstr_t> TakeText(std::string_view& bytes) {
  const std::optional<std::uint32_t> length = TakeNumber(bytes);
  if (!length || std::uint64_t{*length} * sizeof(wchar_t) >= bytes.size()) {
    return std::nullopt;
  }
  std::wstring text(*length, L'\0');
  std::memcpy(text.data(), bytes.data(), text.size() * sizeof(wchar_t));
  bytes.remove_prefix(std::min(bytes.size(), (text.size() + 1) * sizeof(wchar_t)));
  return com::ToText(text);
}

}  // namespace

void CLanguageSupportImpl::SetLanguageFromFile(const _bstr_t& path, const _bstr_t& languageId,
                                               bool keepExisting) {
  RunWithContext("CLanguageSupportImpl::SetLanguageFromFile", [&] {
    const CAutoLock lock(lock_);
    if (com::Equals(path, file_) && com::Equals(languageId, language_)) {
      return;
    }
    CXMLLoaderImpl loader;
    loader.SetResolveExternals(true);
    const xml::Document document = loader.LoadFromFile(path, Validation::Off, NoNamespaces());
    if (!document) {
      throw CBaseException(kSetLanguage, ErrorCode::MissingResource, loader.GetLastErrorText());
    }
    LoadDocument(kSetLanguage, document, languageId, keepExisting);
    file_ = path;
  });
}

void CLanguageSupportImpl::SetLanguageFromString(const _bstr_t& localization,
                                                 const _bstr_t& languageId, bool keepExisting) {
  const Location method = "CLanguageSupportImpl::SetLanguageFromString";
  RunWithContext(method, [&] {
    const CAutoLock lock(lock_);
    LoadDocument(method,
                 CXMLLoaderImpl().LoadFromString(localization, Validation::Off, NoNamespaces()),
                 languageId, keepExisting);
    file_ = _bstr_t();
  });
}

void CLanguageSupportImpl::SetLanguageFromBinaryFile(const _bstr_t& path, bool keepExisting) {
  RunWithContext("CLanguageSupportImpl::SetLanguageFromBinaryFile", [&] {
    const CAutoLock lock(lock_);
    if (com::Equals(path, file_)) {
      return;
    }
    const std::string bytes = ReadWholeFile(path);
    if (!keepExisting) {
      Clear();
    }
    LoadRecords(bytes);
    file_ = path;
  });
}

_bstr_t CLanguageSupportImpl::GetLanguage() {
  const CAutoLock lock(lock_);
  return language_;
}

void CLanguageSupportImpl::Clear() {
  const CAutoLock lock(lock_);
  texts_.clear();
  file_ = _bstr_t();
  language_ = _bstr_t();
}

bool CLanguageSupportImpl::HasText(const _bstr_t& key) {
  const CAutoLock lock(lock_);
  return texts_.contains(key);
}

_bstr_t CLanguageSupportImpl::GetText(const _bstr_t& key) {
  const CAutoLock lock(lock_);
  const auto found = texts_.find(key);
  return found != texts_.end() ? found->second : missingTextPrefix_ + key;
}

void CLanguageSupportImpl::SetText(const _bstr_t& key, const _bstr_t& text) {
  const CAutoLock lock(lock_);
  texts_[key] = text;
}

void CLanguageSupportImpl::SetMissingTextPrefix(const _bstr_t& prefix) {
  const CAutoLock lock(lock_);
  missingTextPrefix_ = prefix;
}

_bstr_t CLanguageSupportImpl::GetErrorTextKey(ErrorCode code) {
  return L"ERROR_TEXT_" + CConversions::to_string(static_cast<int>(code));
}

void CLanguageSupportImpl::LoadDocument(const Location& method, const xml::Document& document,
                                        const _bstr_t& languageId, bool keepExisting) {
  const std::vector<xml::Node> languages =
      SelectWithAttribute(document, L"//languages/language[@code]", L"@lcid", languageId);
  if (languages.empty()) {
    throw CBaseException(method, ErrorCode::LanguageNotSupported, languageId);
  }
  const _bstr_t code = xml::GetValue(xml::SelectNode(languages.front(), L"@code"));
  if (!keepExisting) {
    Clear();
  }
  for (const xml::Node& locale : SelectWithAttribute(document, L"//locale", L"@code", code)) {
    if (const xml::Node key = xml::SelectNode(locale, L"../@key")) {
      SetText(xml::GetValue(key), xml::GetText(locale));
    }
  }
  language_ = languageId;
}

// Stops at the first record that does not fit.
void CLanguageSupportImpl::LoadRecords(std::string_view bytes) {
  const std::optional<std::uint32_t> languageId = TakeNumber(bytes);
  if (!languageId) {
    return;
  }
  language_ = CConversions::to_string(*languageId);
  while (const std::optional<_bstr_t> key = TakeText(bytes)) {
    const std::optional<_bstr_t> text = TakeText(bytes);
    if (!text) {
      break;
    }
    SetText(*key, *text);
  }
}
