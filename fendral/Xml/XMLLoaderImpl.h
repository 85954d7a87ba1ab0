// The XML loader on MSXML 3.
#pragma once

#include <atomic>
#include <functional>

#include "fendral/Base/Location.h"
#include "fendral/Threading/AutoLock.h"
#include "fendral/Threading/Synchronized.h"
#include "fendral/Xml/XMLLoader.h"

class CXMLLoaderImpl final : public CXMLLoader {
 public:
  xml::Document LoadFromString(const _bstr_t& text, Validation validation,
                               const INamespaceManager& namespaces) override;
  xml::Document LoadFromFile(const _bstr_t& path, Validation validation,
                             const INamespaceManager& namespaces) override;
  _bstr_t GetLastErrorText() override { return lastErrorText_.Get(); }
  void SetResolveExternals(bool resolve) override { resolveExternals_ = resolve; }

  void Validate(const _bstr_t& place, const _bstr_t& text, Validation validation) override;
  bool IsValid(const _bstr_t& place, const _bstr_t& text, Validation validation) override;
  void CheckNamespace(const xml::Document& document, const _bstr_t& uri) override;

  bool AddSchemas(const _bstr_t& folder, const std::vector<_bstr_t>& names) override;
  bool AddSchemasFromDirectory(const _bstr_t& folder, bool recursive) override;
  xml::SchemaCache GetSchemaCache() override;
  void SetSchemaCache(const xml::SchemaCache& cache) override;
  void ReleaseSchemaCache() override;

  // Wine's MSXML refuses no well-formed text. A test stands in for the schemas with this: a text
  // for which it answers true fails its validation.
  void SetRefusalForTesting(std::function<bool(const _bstr_t&)> refuses);

 private:
  xml::Document CreateDOMDocument(Validation validation);
  [[noreturn]] void ThrowParseError(const Location& method, const xml::Document& document);
  bool AddSchemaFiles(const std::vector<_bstr_t>& paths);
  bool AddSchema(const _bstr_t& path);
  void ClearLastError() { lastErrorText_.Set({}); }

  // Held while the schema cache is changed or a parser uses it.
  CCriticalSection lock_;
  xml::SchemaCache schemaCache_;
  std::function<bool(const _bstr_t&)> refuses_;
  Synchronized<_bstr_t> lastErrorText_;
  std::atomic<bool> resolveExternals_ = false;
};
