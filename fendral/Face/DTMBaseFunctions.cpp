// The methods of IDtm and IDtm2 for the language, the functions, private dialogs and the label.
#include "fendral/Face/DTMBaseAnswers.h"

HRESULT CDTMBase::_SetLanguage(long languageId, VARIANT_BOOL* result) noexcept {
  // The work returns no flag, so the answer tells whether it completed. For languageId 1033 the
  // text is "1033"; if that is the current language already, neither the device nor the frame
  // hears of it, and the answer is still true.
  return AnswerFlag("CDTMBase::_SetLanguage", DtmOperation::SetLanguage, result, [&] {
    const _bstr_t language = CConversions::to_string(languageId);
    if (!com::Equals(language, GetLanguage())) {
      // If the device's hook throws, the core is not given the new language and no change is
      // signalled.
      Callback_SetLanguage(language);
      core_->SetLanguage(language);
      // The labels of the functions are translated.
      SignalFunctionChanged();
    }
  });
}

HRESULT CDTMBase::_GetFunctions(BSTR operationState, BSTR* functions) noexcept {
  const Location method = "CDTMBase::_GetFunctions";
  return AnswerText(method, DtmOperation::GetFunctions, functions, [&](_bstr_t& document) {
    document = GetFunctionManager().GetXML(com::FromBstr(operationState));
    ValidateOrFilter(method, document, &CXMLTagFilterBase::FilterFunctionsDocument);
  });
}

HRESULT CDTMBase::_InvokeFunctionRequest(BSTR invokeId, BSTR functionCall,
                                         VARIANT_BOOL* result) noexcept {
  const Location method = "CDTMBase::_InvokeFunctionRequest";
  return AnswerFlag(method, DtmOperation::InvokeFunctionRequest, result, [&] {
    // The answer tells only that ExecuteFunction came back without an exception.
    GetFunctionManager().ExecuteFunction(com::FromBstr(invokeId), com::FromBstr(functionCall));
  });
}

HRESULT CDTMBase::_PrivateDialogEnabled(VARIANT_BOOL enabled, VARIANT_BOOL* result) noexcept {
  // The answer does not echo the argument: a call with VARIANT_FALSE that completes answers
  // VARIANT_TRUE.
  return AnswerFlag("CDTMBase::_PrivateDialogEnabled", DtmOperation::PrivateDialogEnabled, result,
                    [&] { CanOpenPrivateDialog(CConversions::from_variant_bool(enabled)); });
}

HRESULT CDTMBase::_SetSystemGuiLabel(BSTR label, VARIANT_BOOL* result) noexcept {
  return AnswerFlag("CDTMBase::_SetSystemGuiLabel", DtmOperation::SetSystemGuiLabel, result,
                    [&] { SetSystemGuiLabel(com::FromBstr(label)); });
}
