// Namespace managers bind the prefixes that queries on a document use.
#pragma once

#include "platform/com/Xml.h"

class INamespaceManager {
 public:
  virtual ~INamespaceManager() = default;

  virtual void Apply(const xml::Document& document) const = 0;
  virtual void AddNamespace(const _bstr_t& prefix, const _bstr_t& uri) = 0;
};

// Binds nothing, so prefixes match as the document writes them.
class CNullNamespaceManager final : public INamespaceManager {
 public:
  void Apply(const xml::Document&) const override {}
  void AddNamespace(const _bstr_t&, const _bstr_t&) override {}
};

class CNamespaceManager : public INamespaceManager {
 public:
  void Apply(const xml::Document& document) const override;
  void AddNamespace(const _bstr_t& prefix, const _bstr_t& uri) override;

 private:
  _bstr_t declarations_;
};

// Binds fdt, dtmInfo, appId, func and ops, and takes no further prefixes.
class CFdtCommonNamespaceManager final : public CNamespaceManager {
 public:
  CFdtCommonNamespaceManager();
  void AddNamespace(const _bstr_t&, const _bstr_t&) override {}
};

const INamespaceManager& NoNamespaces();
const INamespaceManager& FdtNamespaces();

// The namespace behind the prefix fdt.
inline constexpr wchar_t kFdtDataTypesNamespace[] = L"x-schema:FDTDataTypesSchema.xml";
