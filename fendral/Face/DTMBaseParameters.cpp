// IDtmParameter, IDtmChannel and IDtmActiveXInformation. Whatever parameter path the frame names,
// it gets and sets the whole document.
#include "fendral/DataSet/DataSetLock.h"
#include "fendral/Face/DTMBaseAnswers.h"
#include "fendral/Xml/XMLLoader.h"

namespace {

constexpr wchar_t kParameterNamespace[] = L"x-schema:DTMParameterSchema.xml";

}  // namespace

HRESULT CDTMBase::_GetParameters(BSTR, BSTR* parameters) noexcept {
  const Location method = "CDTMBase::_GetParameters";
  const auto build = [&](_bstr_t& document) {
    document = core_->GetParameterDocument().GetParameters();
    ValidateOrFilter(method, document, &CXMLTagFilterBase::FilterParameterDocument);
  };
  return AnswerText(method, DtmOperation::Parameter, parameters, build,
                    L"Returned parameter document");
}

HRESULT CDTMBase::_SetParameters(BSTR, BSTR parameters, VARIANT_BOOL* result) noexcept {
  const Location method = "CDTMBase::_SetParameters";
  // Logs the incoming document itself and therefore goes on with ServeUntraced, since Serve would
  // write a second entry for the same call.
  Log(LogLevel::LibraryTrace, this, method, parameters);
  return ServeUntraced(result, [&] {
    *result = VARIANT_FALSE;
    // Given back only after the frame has been told of an error.
    std::optional<CDataSetLock> lock;
    // RunCatching hands the error back as an object, because the frame must be told its text
    // below; RunAdmitted would give just a flag.
    const CBaseException error = RunCatching(method, [&] {
      Admit(method, DtmOperation::Parameter);
      // An observer is turned away before the document is parsed or the data set locked.
      if (core_->GetUserInfo().GetUserLevel() == UserLevel::Observer) {
        throw CBaseException(method, ErrorCode::PermissionDenied);
      }
      const _bstr_t text = com::FromBstr(parameters);
      CDTMParameterDocumentImpl document;
      document.Initialize(nullptr, text);
      // Without the lock the work ends quietly: the result stays VARIANT_FALSE, and no error is
      // signalled from here.
      if (!lock.emplace(GetPersistenceManager())) {
        return;
      }
      // The text must pass validation and belong to the parameter namespace before the device sees
      // the document.
      GetXmlLoader()->CheckNamespace(LoadValidatedXml(text, FdtNamespaces()), kParameterNamespace);
      const bool takenOver = Callback_SetParameterDocument(document);
      // A valid document is accepted, whether or not the device has a use for it.
      *result = VARIANT_TRUE;
      // Only a document that the device has taken over marks the data set as modified and asks for
      // a save. If the hook returns false, the frame gets VARIANT_TRUE and nothing is stored.
      if (takenOver) {
        SetDataSetState(DataSetState::ValidModified);
        GetPersistenceManager().RequestSave();
      }
    });
    if (error.IsSet()) {
      // The frame gets two messages: first the particular cause, then the general one that the
      // document was not accepted.
      SignalError(error.GetErrorText());
      SignalErrorText(ErrorCode::ParameterDocumentNotAccepted);
      LogException(this, error);
    }
  });
}

HRESULT CDTMBase::_GetChannels(IFdtChannelCollection** channels) noexcept {
  const Location method = "CDTMBase::_GetChannels";
  return Serve(method, channels, [&] {
    *channels = nullptr;
    // Detach gives the reference to the caller, who must release it. After a refusal or a failure
    // the result stays null, and the method still answers S_OK.
    RunAdmitted(method, DtmOperation::DtmChannel,
                [&] { *channels = GetChannelDictionary().Detach(); });
  });
}

HRESULT CDTMBase::_GetActiveXGuid(BSTR functionCall, BSTR* classId) noexcept {
  const Location method = "CDTMBase::_GetActiveXGuid";
  // A failed search is logged, and the caller sees it only in the text, not in the HRESULT.
  return AnswerText(method, DtmOperation::ActiveXInformation, classId, [&](_bstr_t& text) {
    text = GetFunctionManager().FindActiveXClassId(com::FromBstr(functionCall));
  });
}

HRESULT CDTMBase::_GetActiveXProgId(BSTR functionCall, BSTR* progId) noexcept {
  const Location method = "CDTMBase::_GetActiveXProgId";
  return AnswerText(method, DtmOperation::ActiveXInformation, progId, [&](_bstr_t& text) {
    text = GetFunctionManager().FindActiveXProgId(com::FromBstr(functionCall));
  });
}
