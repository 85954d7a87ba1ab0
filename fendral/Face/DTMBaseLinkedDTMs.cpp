// ILinkedDTMList, which shows the child DTMs below a channel.
#include "fendral/Face/DTMBaseAnswers.h"

HRESULT CDTMBase::_Refresh(BSTR channelPath, BSTR protocolId) noexcept {
  // This method has no result to show a failure in, so the HRESULT and its error information carry
  // it. The DTM's own system tag goes along with the channel path and the protocol.
  return AnswerErrorInfo("CDTMBase::_Refresh", [&] {
    core_->GetLinkedDTMList().Refresh(GetSystemTag(), com::FromBstr(channelPath),
                                      com::FromBstr(protocolId));
  });
}

HRESULT CDTMBase::_Clear() noexcept {
  return AnswerErrorInfo("CDTMBase::_Clear", [&] { core_->GetLinkedDTMList().Clear(); });
}

HRESULT CDTMBase::_GetTag(long index, BSTR* tag) noexcept {
  // If a step of the chain throws, the tag gets the failure text given here, and the HRESULT tells
  // the error.
  return AnswerErrorInfo("CDTMBase::_GetTag", tag, L"",
                         [&] { return core_->GetLinkedDTMList().GetAt(index)->GetTag(); });
}

HRESULT CDTMBase::_GetName(long index, BSTR* name) noexcept {
  return AnswerErrorInfo("CDTMBase::_GetName", name, L"", [&] {
    return core_->GetLinkedDTMList().GetAt(index)->GetDeviceTypeName();
  });
}

HRESULT CDTMBase::_GetBusInformation(long index, BSTR* information) noexcept {
  return AnswerErrorInfo("CDTMBase::_GetBusInformation", information, L"",
                         [&] { return core_->GetLinkedDTMList().GetAt(index)->GetBusAddress(); });
}

HRESULT CDTMBase::_SetBusInformation(long index, BSTR information) noexcept {
  return AnswerErrorInfo("CDTMBase::_SetBusInformation", [&] {
    core_->GetLinkedDTMList().GetAt(index)->SetBusAddress(com::FromBstr(information));
  });
}

HRESULT CDTMBase::_GetCount(long* count) noexcept {
  const Location method = "CDTMBase::_GetCount";
  // The result is a number, so none of the Answer helpers fits. A failure gives a plain E_FAIL,
  // without the error information that the other methods of this list set.
  return Serve(method, count, [&] {
    *count = 0;
    // The count is written only on success and otherwise stays 0.
    return RunForStatus(method, kInAnyState,
                        [&] { *count = core_->GetLinkedDTMList().GetCount(); });
  });
}
