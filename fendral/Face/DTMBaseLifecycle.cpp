// The methods of IDtm and IDtm2 that take a DTM from state to state.
#include "fendral/Base/FdtVersion.h"
#include "fendral/Face/DTMBaseAnswers.h"
#include "fendral/Xml/XMLLoader.h"
#include "fendral/Xml/XMLUtilities.h"

namespace {

// What the text does not tell, or tells unreadably, stays as in FDT 1.2.1.
FdtVersion ReadFdtVersion(const LogSource& source, const _bstr_t& text) {
  FdtVersion version{1, 2, 1};
  if (!com::IsEmpty(text)) {
    // An exception at one attribute ends the reading. The attributes before it keep what was read,
    // while it and the later ones keep their defaults, so the order of the four reads matters.
    RunLogged(source, [&] {
      const xml::Document document = LoadXml(text);
      const auto read = [&](const wchar_t* query) -> BYTE {
        return CXMLUtilities::GetNodeValueVariant(document, query, CXMLUtilities::kRequired);
      };
      version.major = read(L"//@major");
      version.minor = read(L"//@minor");
      version.release = read(L"//@release");
      version.build = read(L"//@build");
    });
  }
  return version;
}

}  // namespace

HRESULT CDTMBase::_Environment(BSTR systemTag, IFdtContainer* container,
                               VARIANT_BOOL* result) noexcept {
  return AnswerFlag("CDTMBase::_Environment", DtmOperation::Environment, result,
                    [&] { EnterEnvironment(systemTag, container); });
}

HRESULT CDTMBase::_Environment2(BSTR systemTag, IFdtContainer* container, BSTR fdtVersion,
                                VARIANT_BOOL* result) noexcept {
  const Location method = "CDTMBase::_Environment2";
  return AnswerFlag(method, DtmOperation::Environment2, result, [&] {
    const FdtVersion version = ReadFdtVersion(this, com::FromBstr(fdtVersion));
    // Version 1.2.0 leads to Fdt12 and 1.2.1 to Fdt121, while 1.2.2 or 1.3.0 throws, which the
    // frame sees as VARIANT_FALSE. An empty text counts as 1.2.1 and passes. The build number
    // plays no part.
    if (version.major != 1 || version.minor != 2 || version.release > 1) {
      throw CBaseException(method, ErrorCode::UnsupportedFdtVersion);
    }
    SetFdtVersion(version.release == 0 ? FdtVersionNumber::Fdt12 : FdtVersionNumber::Fdt121);
    EnterEnvironment(systemTag, container);
  });
}

void CDTMBase::EnterEnvironment(BSTR systemTag, IFdtContainer* container) {
  core_->SetSystemTag(com::FromBstr(systemTag));
  core_->SetContainer(container);
  LoadXMLSchemas();
  // Comes last, so that an exception in the steps above leaves the state as it was. From
  // NewCreated the DTM goes to NewEnabled and reaches Running through _InitNew; from any other
  // admitted state it goes to Running at once.
  SetState(GetState() == DtmState::NewCreated ? DtmState::NewEnabled : DtmState::Running);
}

HRESULT CDTMBase::_InitNew(BSTR deviceType, VARIANT_BOOL* result) noexcept {
  const Location method = "CDTMBase::_InitNew";
  return AnswerFlag(method, DtmOperation::InitNew, result, [&] {
    const _bstr_t text = com::FromBstr(deviceType);
    CDeviceType type(text, this);
    // A refused type leaves the core's device type and the state untouched.
    if (!Callback_AcceptDeviceType(type)) {
      SignalErrorText(ErrorCode::DeviceTypeNotSupported);
      Log(LogLevel::Error, this, method, L"Device type was not accepted!", text);
      return false;
    }
    // The device sets itself up first. If it throws, the core does not take over the type and the
    // DTM does not become Running.
    Callback_InitNew(type);
    core_->SetDeviceType(type);
    SetState(DtmState::Running);
    return true;
  });
}

HRESULT CDTMBase::_Config(BSTR userInfo, VARIANT_BOOL* result) noexcept {
  return AnswerFlag("CDTMBase::_Config", DtmOperation::Config, result, [&] {
    core_->SetUserInfo(com::FromBstr(userInfo));
    SetState(DtmState::Configured);
  });
}

HRESULT CDTMBase::_SetCommunication(IFdtCommunication* communication,
                                    VARIANT_BOOL* result) noexcept {
  return AnswerFlag("CDTMBase::_SetCommunication", DtmOperation::SetCommunication, result, [&] {
    // Pointer and state are set before the device is asked, so its hook already runs with the
    // communication in place.
    core_->SetCommunication(communication);
    SetState(DtmState::CommunicationSet);
    // The inner RunLogged turns an exception of the hook into false. Without it the exception
    // would leave the work at once and skip DropCommunication, and the DTM would stay in
    // CommunicationSet.
    const bool accepted = RunLogged(this, [&] { return Callback_SetCommunication(); });
    if (!accepted) {
      DropCommunication();
    }
    return accepted;
  });
}

HRESULT CDTMBase::_PrepareToReleaseCommunication(VARIANT_BOOL* result) noexcept {
  const Location method = "CDTMBase::_PrepareToReleaseCommunication";
  return AnswerFlag(method, DtmOperation::PrepareToReleaseCommunication, result, [&] {
    RefuseWhileBusy(method);
    bool answerLater = false;
    const bool accepted = Callback_PrepareToReleaseCommunication(answerLater);
    // With answerLater set, the frame gets its true now but no signal from here. A refusal signals
    // nothing either.
    if (accepted && !answerLater) {
      SignalPreparedToReleaseCommunication();
    }
    return accepted;
  });
}

HRESULT CDTMBase::_ReleaseCommunication(VARIANT_BOOL* result) noexcept {
  return AnswerFlag("CDTMBase::_ReleaseCommunication", DtmOperation::ReleaseCommunication, result,
                    [&] {
                      const bool accepted = Callback_ReleaseCommunication();
                      // If the device refuses, the communication and the state stay as they are.
                      if (accepted) {
                        DropCommunication();
                      }
                      return accepted;
                    });
}

void CDTMBase::DropCommunication() {
  // Shared by a refused _SetCommunication and a completed _ReleaseCommunication; both lead back to
  // Configured.
  core_->SetCommunication(nullptr);
  SetState(DtmState::Configured);
}

HRESULT CDTMBase::_PrepareToDelete(VARIANT_BOOL* result) noexcept {
  const Location method = "CDTMBase::_PrepareToDelete";
  return AnswerFlag(method, DtmOperation::PrepareToDelete, result, [&] {
    RefuseWhileBusy(method);
    if (!Callback_PrepareToDelete()) {
      return false;
    }
    // The hook has run by now. A control that is still open turns the answer into VARIANT_FALSE,
    // and the state does not become Destroyed.
    if (core_->GetUIManager().HasOpenControls()) {
      throw CBaseException(method, ErrorCode::DtmHasOpenViews);
    }
    SetState(DtmState::Destroyed);
    return true;
  });
}

HRESULT CDTMBase::_PrepareToRelease(VARIANT_BOOL* result) noexcept {
  const Location method = "CDTMBase::_PrepareToRelease";
  // A true answer does not mean that the release is done. The frame hears of that through
  // SignalPreparedToRelease, which AsynchronousReleaseDTM calls later.
  return AnswerFlag(method, DtmOperation::PrepareToRelease, result, [&] {
    RefuseWhileBusy(method);
    if (!Callback_PrepareToRelease()) {
      return false;
    }
    core_->GetUIManager().Shutdown();
    // The state must be read before it becomes Zombie below, or the save would never be requested.
    if (GetState() == DtmState::Configured) {
      GetPersistenceManager().RequestSave();
    }
    SetState(DtmState::Zombie);
    Log(LogLevel::LibraryTrace, this, method, L"DTM is in zombie state");
    // The frame may have released the DTM from inside the calls above.
    return !life_ || decoupler_.PostClose();
  });
}

void CDTMBase::RefuseWhileBusy(const Location& method) {
  // The throw ends the caller's work before a device hook is asked; the frame gets VARIANT_FALSE
  // with S_OK.
  if (IsBusy()) {
    throw CBaseException(method, ErrorCode::DtmBusy);
  }
}
