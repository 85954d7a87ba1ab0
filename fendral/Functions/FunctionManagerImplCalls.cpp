// The function manager's work with function-call documents: reading, building and executing them.
#include "fendral/Base/CatchLadders.h"
#include "fendral/Base/Conversions.h"
#include "fendral/Functions/FunctionManagerImpl.h"
#include "fendral/Xml/XMLLoader.h"

namespace {

// The root declares func and ops because MakeFunctionCall overwrites the two prefixed attributes
// in place; without the declarations the text would not parse under namespace rules.
constexpr wchar_t kFunctionCallTemplate[] =
    L"<?xml version='1.0'?>"
    L"\t\t <FDT xmlns='x-schema:DTMFunctionCallSchema.xml' "
    L"xmlns:func='x-schema:DTMFunctionsSchema.xml' "
    L"xmlns:appId='x-schema:FDTApplicationIdSchema.xml' "
    L"xmlns:ops='x-schema:FDTOperationPhaseSchema.xml' >"
    L"\t\t <FDTFunctionCall func:functionId='' ops:operationPhase='' />"
    L"\t\t </FDT>";

}  // namespace

// Parses the template afresh for each call, so nothing carries over from one document to the next.
// FunctionCategory::None leaves the call without an application id.
_bstr_t CFunctionManagerImpl::MakeFunctionCall(long id, ApplicationId phase,
                                               FunctionCategory application) {
  const xml::Document document = LoadXml(kFunctionCallTemplate);
  const xml::Node call = xml::SelectNode(document, L"//FDTFunctionCall");
  xml::SetAttribute(call, L"func:functionId", CConversions::to_string(id));
  xml::SetAttribute(call, L"ops:operationPhase", ApplicationIdToString(phase));
  if (application != FunctionCategory::None) {
    AppendApplicationId(call, application);
  }
  return xml::GetXml(document);
}

_bstr_t CFunctionManagerImpl::CreateFunctionCall(long id, bool check, ApplicationId phase,
                                                 FunctionCategory application) {
  // The check's result is not used, so only an exception from it can keep the document from being
  // built. With check false the id goes in unverified.
  if (check) {
    CheckFunctionAvailable(id, false);
  }
  return MakeFunctionCall(id, phase, application);
}

_bstr_t CFunctionManagerImpl::CreatePrintFunctionCall(long id, bool check, ApplicationId phase,
                                                      FunctionCategory application) {
  // Differs from CreateFunctionCall only in the true passed here; the document itself comes out
  // the same.
  if (check) {
    CheckFunctionAvailable(id, true);
  }
  return MakeFunctionCall(id, phase, application);
}

long CFunctionManagerImpl::GetFunctionId(const _bstr_t& functionCall) {
  return RunWithContext("CFunctionManagerImpl::GetFunctionId", [&] {
    const xml::Document document = LoadValidatedXml(functionCall, FdtNamespaces());
    GetXmlLoader()->CheckNamespace(document, L"x-schema:DTMFunctionCallSchema.xml");
    const xml::Node id = xml::SelectNode(document, L"//@func:functionId");
    // A call without the attribute yields 0, which callers then look up like any other id. Text
    // that does not convert to a long raises a COM error.
    return id ? static_cast<long>(_variant_t(xml::GetValue(id))) : 0;
  });
}

IFunction* CFunctionManagerImpl::FindFunctionByCall(const _bstr_t& functionCall) const {
  return FindFunction(GetFunctionId(functionCall));
}

void CFunctionManagerImpl::ExecuteFunction(const _bstr_t& invokeId, const _bstr_t& functionCall) {
  const long id = GetFunctionId(functionCall);
  CheckFunctionAvailable(id, false);
  IFunction* function = FindFunction(id);
  // Tested before the command cast, so an object that implements both interfaces is refused and
  // not executed.
  if (dynamic_cast<IFunctionActiveXInfo*>(function)) {
    throw CBaseException("CFunctionManagerImpl::ExecuteFunction", ErrorCode::FunctionNotFound,
                         CConversions::to_string(id) + L" (is user interface!)");
  }
  // A null function fails both casts, so an id for which FindFunction returns nothing also ends at
  // the hook.
  if (auto* command = dynamic_cast<IFunctionCommand*>(function)) {
    command->Execute(invokeId, notification_);
  } else {
    ExecuteThroughHook(id, invokeId);
  }
}

void CFunctionManagerImpl::ExecuteThroughHook(long id, const _bstr_t& invokeId) {
  const Location method = "CFunctionManagerImpl::ExecuteFunction";
  bool answerLater = false;
  bool success = false;
  // The exception is held back so that the frame still gets its finishing signal before the error
  // goes on to the caller. Without hooks both flags stay false, and the frame is told of a
  // failure.
  CBaseException error = RunCatching(method, [&] {
    _bstr_t text = L"";
    success = hooks_ && hooks_->Callback_ExecuteFunction(id, invokeId, text, answerLater);
  });
  // Skipped once the hook has set answerLater, even if it threw afterwards, since a second signal
  // for the same invoke id could follow.
  if (!answerLater && notification_) {
    notification_->SignalFunctionFinished(invokeId, success);
  }
  if (error.IsSet()) {
    error.AddContextAndThrow(method);
  }
}

_bstr_t CFunctionManagerImpl::FindActiveXProgId(const _bstr_t& functionCall) {
  const auto* function = dynamic_cast<IFunctionActiveXInfo*>(FindFunctionByCall(functionCall));
  // The cast gives null both for an unknown function and for one without a user interface, so both
  // end in the same error.
  if (!function) {
    throw CBaseException("CFunctionManagerImpl::FindActiveXProgId", ErrorCode::FunctionNotFound,
                         functionCall);
  }
  return function->GetProgId();
}

_bstr_t CFunctionManagerImpl::FindActiveXClassId(const _bstr_t& functionCall) {
  const _bstr_t progId = FindActiveXProgId(functionCall);
  CLSID classId;
  if (FAILED(CLSIDFromProgID(com::CStr(progId), &classId))) {
    throw CBaseException("CFunctionManagerImpl::FindActiveXClassId", ErrorCode::InvalidProgId,
                         progId);
  }
  const _bstr_t braced = com::GuidToText(classId);
  // Cuts off the braces: of the 38 characters of a braced GUID, 36 are taken from index 1.
  return com::ToText(com::TextView(braced).substr(1, braced.length() - 2));
}
