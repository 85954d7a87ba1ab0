// Turns texts and files into DOM documents, validating them against the FDT schemas on request.
// Any thread may use it.
#pragma once

#include <vector>

#include "fendral/Xml/NamespaceManager.h"
#include "platform/com/Xml.h"

// Without a schema cache, a document is parsed without validation and a warning is logged.
enum class Validation { Off, On };

class CXMLLoader {
 public:
  virtual ~CXMLLoader() = default;

  // Both raise InvalidXmlFormat with the parser's report as message.
  virtual xml::Document LoadFromString(const _bstr_t& text, Validation validation,
                                       const INamespaceManager& namespaces) = 0;
  virtual xml::Document LoadFromFile(const _bstr_t& path, Validation validation,
                                     const INamespaceManager& namespaces) = 0;
  virtual _bstr_t GetLastErrorText() = 0;
  // For documents that are parsed without validation.
  virtual void SetResolveExternals(bool resolve) = 0;

  // The place says where the check happens. Validate raises InvalidXmlFormat; IsValid logs.
  virtual void Validate(const _bstr_t& place, const _bstr_t& text, Validation validation) = 0;
  virtual bool IsValid(const _bstr_t& place, const _bstr_t& text, Validation validation) = 0;
  // Raises InvalidXmlFormat unless the document uses the namespace.
  virtual void CheckNamespace(const xml::Document& document, const _bstr_t& uri) = 0;

  // A file becomes the schema of "x-schema:" and its name, unless that namespace has one already.
  // Both answer whether any was added.
  virtual bool AddSchemas(const _bstr_t& folder, const std::vector<_bstr_t>& names) = 0;
  virtual bool AddSchemasFromDirectory(const _bstr_t& folder, bool recursive) = 0;
  virtual xml::SchemaCache GetSchemaCache() = 0;
  virtual void SetSchemaCache(const xml::SchemaCache& cache) = 0;
  virtual void ReleaseSchemaCache() = 0;
};

CXMLLoader* GetXmlLoader();

// The everyday calls of the process-wide loader.
inline xml::Document LoadXml(const _bstr_t& text,
                             const INamespaceManager& namespaces = NoNamespaces()) {
  return GetXmlLoader()->LoadFromString(text, Validation::Off, namespaces);
}
inline xml::Document LoadValidatedXml(const _bstr_t& text,
                                      const INamespaceManager& namespaces = NoNamespaces()) {
  return GetXmlLoader()->LoadFromString(text, Validation::On, namespaces);
}
