// The function manager on a DOM document.
#pragma once

#include <map>

#include "fendral/Functions/FunctionManager.h"

class CTemplateLoader;

class CFunctionManagerImpl final : public CFunctionManager {
 public:
  void Init(IDTMStatus* status, IDTMNotification* notification, CUIManager* uiManager,
            IDTMBaseCallback* hooks) override;

  void LoadTemplate(const _bstr_t& functions) override;
  void LoadTemplateFromFile(const _bstr_t& path) override;
  xml::Document GetDocument() override { return document_; }

  void RegisterFunction(std::unique_ptr<IFunction> function) override;
  CFunctionBase& AddFunction(long id, const _bstr_t& label, OnlineMode mode,
                             bool printable) override;
  CFunctionActiveX& AddFunctionWithGUI(long id, const _bstr_t& label, const _bstr_t& progId,
                                       OnlineMode mode, bool printable) override;
  CFunctionActiveX& AddStandardFunction(long id, FunctionCategory application,
                                        const _bstr_t& progId, OnlineMode mode,
                                        bool printable) override;

  _bstr_t GetXML(const _bstr_t& operationState) override;
  ApplicationId GetOperationPhase(const _bstr_t& operationState) override;
  void SetFunctionStatus(ApplicationId phase) override;
  void CheckFunctionAvailable(long id, bool printable) override;

  void ExecuteFunction(const _bstr_t& invokeId, const _bstr_t& functionCall) override;
  _bstr_t FindActiveXProgId(const _bstr_t& functionCall) override;
  _bstr_t FindActiveXClassId(const _bstr_t& functionCall) override;

  _bstr_t CreateFunctionCall(long id, bool check, ApplicationId phase,
                             FunctionCategory application) override;
  _bstr_t CreatePrintFunctionCall(long id, bool check, ApplicationId phase,
                                  FunctionCategory application) override;

  static _bstr_t MakeFunctionCall(long id, ApplicationId phase, FunctionCategory application);
  // 0 for a call that names no function.
  static long GetFunctionId(const _bstr_t& functionCall);

  // Null when no function has the id.
  IFunction* FindFunction(long id) const;
  IFunction* FindFunctionByCall(const _bstr_t& functionCall) const;

 private:
  template <class Function, class... Arguments>
  Function& Register(OnlineMode mode, Arguments&&... arguments);
  template <class Write>
  void WriteEntry(long id, Write&& write);
  static void AppendApplicationId(const xml::Node& parent, FunctionCategory application);
  static CTemplateLoader Templates();
  void ExecuteThroughHook(long id, const _bstr_t& invokeId);

  xml::Document document_;
  std::map<long, std::unique_ptr<IFunction>> functions_;
  IDTMStatus* status_ = nullptr;
  IDTMNotification* notification_ = nullptr;
  IDTMBaseCallback* hooks_ = nullptr;
  CUIManager* uiManager_ = nullptr;
};
