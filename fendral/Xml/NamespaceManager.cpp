/*
 * Collects prefix declarations in one text and hands it to a document for its queries.
 */
#include "fendral/Xml/NamespaceManager.h"

void CNamespaceManager::Apply(const xml::Document& document) const {
  if (document && !com::IsEmpty(declarations_)) {
    xml::SetSelectionNamespaces(document, declarations_);
  }
}

void CNamespaceManager::AddNamespace(const _bstr_t& prefix, const _bstr_t& uri) {
  // The space at the end separates this declaration from the next one.
  declarations_ += L"xmlns:" + prefix + L"='" + uri + L"' ";
}

CFdtCommonNamespaceManager::CFdtCommonNamespaceManager() {
  // Unqualified, the call would reach this class's own override, which does nothing.
  CNamespaceManager::AddNamespace(L"fdt", kFdtDataTypesNamespace);
  CNamespaceManager::AddNamespace(L"dtmInfo", L"x-schema:DTMInformationSchema.xml");
  CNamespaceManager::AddNamespace(L"appId", L"x-schema:FDTApplicationIdSchema.xml");
  CNamespaceManager::AddNamespace(L"func", L"x-schema:DTMFunctionsSchema.xml");
  CNamespaceManager::AddNamespace(L"ops", L"x-schema:FDTOperationPhaseSchema.xml");
}
