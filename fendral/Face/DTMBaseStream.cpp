// IPersistStreamInit, through which the frame stores the data set.
#include "fendral/Face/DTMBaseAnswers.h"

HRESULT CDTMBase::_GetClassID(CLSID* classId) noexcept {
  const Location method = "CDTMBase::_GetClassID";
  return Serve(method, classId, [&] {
    return RunForStatus(method, kInAnyState, [&] { Callback_GetClassID(*classId); });
  });
}

HRESULT CDTMBase::_IsDirty() noexcept {
  const Location method = "CDTMBase::_IsDirty";
  return Serve(method, true, [&] {
    const auto isModified = [&] { return GetPersistenceManager().IsModified(); };
    return RunAdmitted(method, kInAnyState, isModified) ? S_OK : S_FALSE;
  });
}

HRESULT CDTMBase::_Load(IStream* stream) noexcept {
  return AnswerStatus("CDTMBase::_Load", DtmOperation::PersistLoad, [&] {
    GetPersistenceManager().Load(stream);
    SetState(DtmState::ExistingCreated);
  });
}

HRESULT CDTMBase::_Save(IStream* stream, BOOL clearDirty) noexcept {
  return AnswerStatus("CDTMBase::_Save", DtmOperation::PersistSave,
                      [&] { GetPersistenceManager().Save(stream, clearDirty != FALSE); });
}

HRESULT CDTMBase::_GetSizeMax(ULARGE_INTEGER* size) noexcept {
  const Location method = "CDTMBase::_GetSizeMax";
  return Serve(method, size, [&] {
    size->QuadPart = 0;
    return RunForStatus(method, kInAnyState,
                        [&] { size->QuadPart = GetPersistenceManager().CalculatePersistSize(); });
  });
}

// The data set itself is set up later, when IDtm::InitNew brings the device type.
HRESULT CDTMBase::_InitNew() noexcept {
  return AnswerStatus("CDTMBase::_InitNew (IPersistInit)", DtmOperation::PersistInitNew,
                      [&] { SetState(DtmState::NewCreated); });
}
