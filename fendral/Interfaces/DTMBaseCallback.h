// The hooks through which the framework asks for what is particular to a device. Their defaults
// make a valid DTM that accepts no device type. All but Callback_GetTag run on the frame's thread.
#pragma once

#include "fendral/Base/Enumerations.h"
#include "platform/com/Text.h"
#include "platform/com/Xml.h"

class CDeviceType;
class CDTMInformationDocumentImpl;
class CDTMParameterDocumentImpl;

enum class StatusChange { LoadBegins = 2, LoadEnded = 3, SaveBegins = 4, SaveEnded = 5 };

class IDTMBaseCallback {
 public:
  virtual ~IDTMBaseCallback() = default;

  // Runs before anything else is logged, and before the core object exists.
  virtual void Callback_InitializeLogging() {}
  virtual void Callback_SetLanguage(const _bstr_t& /*languageId*/) {}
  // The source of the DTM's log entries. Worker threads and catch handlers call it.
  virtual _bstr_t Callback_GetTag() { return L"_tag_not_available"; }
  virtual void Callback_GetClassID(CLSID& classId) { classId = CLSID_NULL; }
  virtual _bstr_t Callback_GetVersionInfo() { return {}; }

  // A text from the first is the whole information document; otherwise the second fills one.
  virtual _bstr_t Callback_GetDTMInformationXML() { return {}; }
  virtual void Callback_GetDTMInformation(CDTMInformationDocumentImpl&) {}
  virtual _bstr_t Callback_GetDeviceIdentification(CDeviceType&, const _bstr_t& /*protocolId*/) {
    return {};
  }

  virtual bool Callback_AcceptDeviceType(CDeviceType&) { return false; }
  // Sets up a new data set. Also runs before a stored one is loaded into a new DTM object.
  virtual void Callback_InitNew(CDeviceType&) {}
  virtual void Callback_OnStatusChanged(StatusChange) {}

  // False refuses the frame's call. A hook that sets answerLater sends the closing event itself.
  virtual bool Callback_SetCommunication() { return true; }
  virtual bool Callback_PrepareToReleaseCommunication(bool& /*answerLater*/) { return true; }
  virtual bool Callback_ReleaseCommunication() { return true; }
  virtual bool Callback_PrepareToRelease() { return true; }
  virtual bool Callback_PrepareToDelete() { return true; }
  virtual bool Callback_ExecuteFunction(long /*functionId*/, const _bstr_t& /*invokeId*/,
                                        _bstr_t& /*text*/, bool& answerLater) {
    answerLater = false;
    return false;
  }

  virtual void Callback_AdjustFunctions(const xml::Document& /*functions*/,
                                        ApplicationId /*phase*/) {}
  virtual void Callback_FillParameterDocument(CDTMParameterDocumentImpl&) {}
  virtual bool Callback_SetParameterDocument(CDTMParameterDocumentImpl&) { return false; }
  virtual void Callback_OnChildParameterChanged(const _bstr_t& /*systemTag*/) {}

  // The items that user interfaces read and write.
  virtual void Callback_GetItem(const _bstr_t& /*name*/, _variant_t& /*value*/) {}
  virtual bool Callback_SetItem(const _bstr_t& /*name*/, const _variant_t& /*value*/) {
    return true;
  }
};
