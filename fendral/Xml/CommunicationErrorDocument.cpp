/*
 * Builds a small FDT document whose CommunicationError element carries the failure as attributes.
 * The error code and the descriptor are written only when they hold text, while the tag is written
 * even when it is empty.
 */
#include "fendral/Xml/CommunicationErrorDocument.h"

#include "fendral/Xml/NamespaceManager.h"
#include "fendral/Xml/XMLWriter.h"

_bstr_t BuildCommunicationError(CommunicationError error, const _bstr_t& tag,
                                const _bstr_t& errorCode, const _bstr_t& descriptor,
                                const _bstr_t& rootNamespace) {
  CXMLWriter writer;
  writer.BeginElement(L"FDT", rootNamespace);
  writer.BeginElement(L"CommunicationError", kFdtDataTypesNamespace);
  writer.SetAttribute(L"communicationError", CommunicationErrorToString(error));
  writer.SetAttribute(L"tag", tag);
  if (!com::IsEmpty(errorCode)) {
    writer.SetAttribute(L"errorCode", errorCode);
  }
  if (!com::IsEmpty(descriptor)) {
    writer.SetAttribute(L"descriptor", descriptor);
  }
  return writer.GetXml();
}
