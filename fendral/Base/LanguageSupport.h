// The texts of the current language by key, for the whole process and any thread. A language id is
// the decimal text of a Windows locale id, such as "1033".
#pragma once

#include "fendral/Base/ErrorCode.h"
#include "platform/com/Text.h"

class CLanguageSupport {
 public:
  virtual ~CLanguageSupport() = default;

  // A source that cannot be used raises an error and leaves the texts as they were.
  virtual void SetLanguageFromFile(const _bstr_t& path, const _bstr_t& languageId,
                                   bool keepExisting) = 0;
  virtual void SetLanguageFromString(const _bstr_t& localization, const _bstr_t& languageId,
                                     bool keepExisting) = 0;
  virtual void SetLanguageFromBinaryFile(const _bstr_t& path, bool keepExisting) = 0;
  // Empty while nothing is loaded.
  virtual _bstr_t GetLanguage() = 0;
  virtual void Clear() = 0;

  virtual bool HasText(const _bstr_t& key) = 0;
  // A key without a text comes back behind the missing-text prefix.
  virtual _bstr_t GetText(const _bstr_t& key) = 0;
  virtual void SetText(const _bstr_t& key, const _bstr_t& text) = 0;
  virtual void SetMissingTextPrefix(const _bstr_t& prefix) = 0;
  virtual _bstr_t GetErrorTextKey(ErrorCode code) = 0;
};

CLanguageSupport* GetLanguageSupport();

inline _bstr_t GetLocalizedText(const _bstr_t& key) { return GetLanguageSupport()->GetText(key); }
