// The table of translated texts, and its loaders.
//
// A localization document lists its languages as <languages><language lcid= code=/></languages>,
// and holds each text as <locale code=> below any element with a key attribute.
//
// A binary language file is a 32-bit language id, then keys and texts in turn, each as a 32-bit
// count of UTF-16 code units, the units and a terminator.
#pragma once

#include <map>
#include <string_view>

#include "fendral/Base/LanguageSupport.h"
#include "fendral/Base/Location.h"
#include "fendral/Threading/AutoLock.h"
#include "platform/com/Xml.h"

class CLanguageSupportImpl final : public CLanguageSupport {
 public:
  void SetLanguageFromFile(const _bstr_t& path, const _bstr_t& languageId,
                           bool keepExisting) override;
  void SetLanguageFromString(const _bstr_t& localization, const _bstr_t& languageId,
                             bool keepExisting) override;
  void SetLanguageFromBinaryFile(const _bstr_t& path, bool keepExisting) override;
  _bstr_t GetLanguage() override;
  void Clear() override;

  bool HasText(const _bstr_t& key) override;
  _bstr_t GetText(const _bstr_t& key) override;
  void SetText(const _bstr_t& key, const _bstr_t& text) override;
  void SetMissingTextPrefix(const _bstr_t& prefix) override;
  _bstr_t GetErrorTextKey(ErrorCode code) override;

 private:
  void LoadDocument(const Location& method, const xml::Document& document,
                    const _bstr_t& languageId, bool keepExisting);
  void LoadRecords(std::string_view bytes);

  CCriticalSection lock_;
  _bstr_t file_;
  _bstr_t language_;
  std::map<_bstr_t, _bstr_t, com::TextLess> texts_;
  _bstr_t missingTextPrefix_ = L"##";
};
