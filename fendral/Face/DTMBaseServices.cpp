// IDTMBaseServices, which the DTM's user interfaces call in any state.
#include "fendral/Base/LanguageSupport.h"
#include "fendral/Face/DTMBaseAnswers.h"
#include "fendral/Xml/XMLLoader.h"

namespace {

// Serves twice: as the template that DescribeDtm fills and as the answer of _GetDTMInfo after a
// failure, so that the caller gets a well-formed document either way.
constexpr wchar_t kEmptyDtmInfo[] = L"<DTMInfo/>";

_bstr_t DescribeDtm(CDTMBaseImpl& core) {
  // All the values are gathered before the document is made. If one of them throws, no half-filled
  // document comes out, and _GetDTMInfo falls back to the empty element.
  const std::pair<const wchar_t*, _bstr_t> attributes[] = {
      {L"state", CDTMStateMachine::GetStateName(core.GetState())},
      {L"dataSetState", DataStateToString(core.GetDataSetState())},
      {L"tag", core.GetDeviceTag()},
      {L"name", core.GetDeviceType().GetVerInfo_Name()},
      {L"userLevel", UserLevelToString(core.GetUserInfo().GetUserLevel())},
      {L"isPrivateDialogEnabled", CConversions::to_string(core.IsPrivateDialogEnabled())},
      {L"modifiedInDevice", CConversions::to_string(core.IsModifiedInDevice())},
  };
  const xml::Document document = LoadXml(kEmptyDtmInfo);
  const xml::Element root = xml::GetRoot(document);
  for (const auto& [name, value] : attributes) {
    xml::SetAttribute(root, name, value);
  }
  return xml::GetXml(document);
}

}  // namespace

HRESULT CDTMBase::_CloseRequest(BSTR invokeId) noexcept {
  // The closing is asynchronous, so S_OK does not tell that the control is gone.
  return Answer("CDTMBase::_CloseRequest",
                [&] { core_->GetUIManager().CloseControlAsync(com::FromBstr(invokeId)); });
}

HRESULT CDTMBase::_TranslateText(BSTR key, BSTR* text) noexcept {
  // Leaves out the entry that Serve would log for each call; a failure is still logged through
  // RunForStatus.
  return ServeUntraced(text, [&] {
    *text = nullptr;
    // copy() makes a string that the caller owns and must free.
    return RunForStatus("CDTMBase::_TranslateText", kInAnyState,
                        [&] { *text = GetLocalizedText(com::FromBstr(key)).copy(); });
  });
}

HRESULT CDTMBase::_LockDataSet(VARIANT_BOOL* result) noexcept {
  // VARIANT_FALSE can mean a refused lock or an exception; only the log tells them apart, as the
  // HRESULT is S_OK in both cases.
  return AnswerFlag("CDTMBase::_LockDataSet", kInAnyState, result,
                    [&] { return GetPersistenceManager().LockDataSet(); });
}

HRESULT CDTMBase::_UnlockDataSet(VARIANT_BOOL* result) noexcept {
  return AnswerFlag("CDTMBase::_UnlockDataSet", kInAnyState, result,
                    [&] { return GetPersistenceManager().UnlockDataSet(); });
}

HRESULT CDTMBase::_GetVersionInfo(BSTR* versionInfo) noexcept {
  const Location method = "CDTMBase::_GetVersionInfo";
  // Put together by hand, because AnswerText would answer S_OK after a failure. Here the caller
  // gets E_FAIL and a null text.
  return Serve(method, versionInfo, [&] {
    *versionInfo = nullptr;
    return RunForStatus(method, kInAnyState, [&] { *versionInfo = GetVersionInfo().copy(); });
  });
}

HRESULT CDTMBase::_GetDTMInfo(BSTR* dtmInfo) noexcept {
  return AnswerErrorInfo("CDTMBase::_GetDTMInfo", dtmInfo, kEmptyDtmInfo,
                         [&] { return DescribeDtm(*core_); });
}

HRESULT CDTMBase::_GetItem(BSTR name, VARIANT* value) noexcept {
  return ServeUntraced(value, [&] {
    return RunForErrorInfo("CDTMBase::_GetItem", [&] {
      // The hook fills a local variant, and Detach then passes its content to the caller, who must
      // clear it. Without Detach the destructor would free what the caller has just received.
      _variant_t item;
      Callback_GetItem(com::FromBstr(name), item);
      *value = item.Detach();
    });
  });
}

HRESULT CDTMBase::_SetItem(BSTR name, VARIANT value, VARIANT_BOOL* result) noexcept {
  return ServeUntraced(result, [&] {
    *result = VARIANT_FALSE;
    // VARIANT_FALSE with S_OK means that the device did not take the item; an exception shows as a
    // failed HRESULT instead. The hook works on a copy, so the caller keeps its own value.
    return RunForErrorInfo("CDTMBase::_SetItem", [&] {
      *result =
          CConversions::to_variant_bool(Callback_SetItem(com::FromBstr(name), _variant_t(value)));
    });
  });
}

HRESULT CDTMBase::_RegisterActiveXControl(BSTR guiId, BSTR invokeId, IUnknown* control,
                                          VARIANT_BOOL lock, VARIANT_BOOL* result) noexcept {
  return AnswerFlag("CDTMBase::_RegisterActiveXControl", kInAnyState, result, [&] {
    core_->GetUIManager().RegisterActiveXControl(com::FromBstr(guiId), com::FromBstr(invokeId),
                                                 control);
    // With lock false the answer is true and the data set is not touched; with lock true it is the
    // answer of LockDataSet. The control is registered before that, whatever the lock answers.
    return !CConversions::from_variant_bool(lock) || GetPersistenceManager().LockDataSet();
  });
}

HRESULT CDTMBase::_UnregisterActiveXControl(BSTR invokeId, VARIANT_BOOL unlock,
                                            VARIANT_BOOL* result) noexcept {
  return AnswerFlag("CDTMBase::_UnregisterActiveXControl", kInAnyState, result, [&] {
    core_->GetUIManager().UnregisterActiveXControl(com::FromBstr(invokeId));
    // The mirror of the registration: the control is taken off first, and UnlockDataSet runs only
    // if unlock is set. A control that registered without a lock should pass VARIANT_FALSE here,
    // which answers true.
    return !CConversions::from_variant_bool(unlock) || GetPersistenceManager().UnlockDataSet();
  });
}
