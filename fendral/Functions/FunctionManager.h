// The functions that a DTM offers: the document that the frame reads, and an object for each id.
// Only the frame's thread uses it.
#pragma once

#include <memory>

#include "fendral/Functions/FunctionActiveX.h"
#include "fendral/Interfaces/DTMBaseCallback.h"
#include "platform/com/Xml.h"

class CFunctionManager {
 public:
  virtual ~CFunctionManager() = default;

  // Starts with a document that has no functions.
  virtual void Init(IDTMStatus* status, IDTMNotification* notification, CUIManager* uiManager,
                    IDTMBaseCallback* hooks) = 0;

  // Both replace the document, translate it, and keep the function objects.
  virtual void LoadTemplate(const _bstr_t& functions) = 0;
  virtual void LoadTemplateFromFile(const _bstr_t& path) = 0;
  virtual xml::Document GetDocument() = 0;

  // An id that is in use raises InvalidKey. The Add operations also write the function's entry.
  virtual void RegisterFunction(std::unique_ptr<IFunction> function) = 0;
  virtual CFunctionBase& AddFunction(long id, const _bstr_t& label, OnlineMode mode,
                                     bool printable) = 0;
  virtual CFunctionActiveX& AddFunctionWithGUI(long id, const _bstr_t& label, const _bstr_t& progId,
                                               OnlineMode mode, bool printable) = 0;
  virtual CFunctionActiveX& AddStandardFunction(long id, FunctionCategory application,
                                                const _bstr_t& progId, OnlineMode mode,
                                                bool printable) = 0;

  // The document with every function's status in the phase that the operation state names.
  virtual _bstr_t GetXML(const _bstr_t& operationState) = 0;
  virtual ApplicationId GetOperationPhase(const _bstr_t& operationState) = 0;
  virtual void SetFunctionStatus(ApplicationId phase) = 0;
  // Raises FunctionNotFound unless the function is printable, or else enabled, as the document
  // last showed it.
  virtual void CheckFunctionAvailable(long id, bool printable) = 0;

  virtual void ExecuteFunction(const _bstr_t& invokeId, const _bstr_t& functionCall) = 0;
  virtual _bstr_t FindActiveXProgId(const _bstr_t& functionCall) = 0;
  // Without braces.
  virtual _bstr_t FindActiveXClassId(const _bstr_t& functionCall) = 0;

  virtual _bstr_t CreateFunctionCall(long id, bool check, ApplicationId phase,
                                     FunctionCategory application) = 0;
  virtual _bstr_t CreatePrintFunctionCall(long id, bool check, ApplicationId phase,
                                          FunctionCategory application) = 0;
};
