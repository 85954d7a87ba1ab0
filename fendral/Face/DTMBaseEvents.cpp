// IFdtEvents, through which the frame tells the DTM what happened around it.
#include "fendral/Face/DTMBaseAnswers.h"

HRESULT CDTMBase::_OnChildParameterChanged(BSTR systemTag) noexcept {
  return Answer("CDTMBase::_OnChildParameterChanged",
                [&] { Callback_OnChildParameterChanged(com::FromBstr(systemTag)); });
}

HRESULT CDTMBase::_OnParameterChanged(BSTR, BSTR) noexcept {
  LogEntry(this, "CDTMBase::_OnParameterChanged");
  return S_OK;
}

HRESULT CDTMBase::_OnLockDataSet(BSTR, BSTR) noexcept {
  return Answer("CDTMBase::_OnLockDataSet",
                [&] { GetPersistenceManager().SetLockedExternally(true); });
}

HRESULT CDTMBase::_OnUnlockDataSet(BSTR, BSTR, VARIANT_BOOL* result) noexcept {
  return AnswerFlag("CDTMBase::_OnUnlockDataSet", kInAnyState, result, [&] {
    GetPersistenceManager().SetLockedExternally(false);
    // The DTM has no wish for the lock that has become free.
    return false;
  });
}
