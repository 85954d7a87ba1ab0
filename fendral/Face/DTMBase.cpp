/*
 * Starts and ends the core of a DTM and hangs its lifetime on the shared pointer life_. Initialize
 * sets up life_, the decoupler and the core in that order. Terminate takes life_ out of the
 * member, after which Admit refuses new calls, while calls already running keep the core alive
 * through their own shares. ValidateOrFilter and SignalErrorText are steps that the COM methods
 * share.
 */
#include "fendral/Face/DTMBase.h"

#include "fendral/Base/CatchLadders.h"
#include "fendral/Base/LanguageSupport.h"
#include "fendral/Channels/Channel.h"
#include "fendral/Xml/XMLLoader.h"

namespace {

constexpr wchar_t kDefaultLanguage[] = L"1033";

}  // namespace

CDTMBase::~CDTMBase() { LogEntry({}, "CDTMBase::~CDTMBase"); }

bool CDTMBase::Initialize(HMODULE module, IDtm* self) {
  const bool initialized = RunLogged(this, [&] {
    // The last share deletes the core, and then takes the reference with it.
    life_ = {this, [reference = com::Ptr<IDtm>(self)](CDTMBase* dtm) { dtm->core_.reset(); }};
    decoupler_.Create(this);
    Callback_InitializeLogging();
    core_ = std::make_unique<CDTMBaseImpl>();
    core_->Initialize(this, module, &decoupler_);
  });
  if (initialized) {
    // A failure to set the language is logged only; initialized stays true and the DTM lives on.
    RunLogged(this, [&] {
      const _bstr_t current = GetLanguageSupport()->GetLanguage();
      const _bstr_t language = com::IsEmpty(current) ? _bstr_t(kDefaultLanguage) : current;
      Callback_SetLanguage(language);
      core_->SetLanguage(language);
    });
  } else {
    decoupler_.Destroy();
    life_.reset();
  }
  LogEntry(this, "CDTMBase::Initialize");
  return initialized;
}

void CDTMBase::Terminate() {
  LogEntry(this, "CDTMBase::Terminate");
  // The exchange empties the member first, so a second Terminate finds null and does nothing. The
  // local share keeps the core until its Terminate has returned.
  if (const std::shared_ptr<void> life = std::exchange(life_, nullptr)) {
    channelContext_->CutOff();
    RunLogged(this, [&] { core_->Terminate(); });
  }
}

void CDTMBase::AsynchronousReleaseDTM() {
  // Unless the frame still holds the DTM, or a call is in progress, the DTM ends with this share.
  const std::shared_ptr<void> life = life_;
  LogEntry(this, "CDTMBase::AsynchronousReleaseDTM");
  SignalPreparedToRelease();
  Terminate();
}

void CDTMBase::ProcessDecoupledMessage(const _bstr_t& invokeId) {
  // A message that arrives after Terminate finds no share and is dropped.
  if (const std::shared_ptr<void> life = life_) {
    CloseActiveXRequest(invokeId, false);
  }
}

com::Ptr<IFdtChannel> CDTMBase::CreateChannel(long flags, IJobHandlerBase* jobHandler,
                                              CChannelCallbackBase* callback, void* channelData) {
  com::Ptr<CChannel> channel;
  if (com::Attempt([&] { channel = com::Make<CChannel>(); })) {
    channel->Init(flags, channelContext_, jobHandler, callback, channelData);
  }
  return channel;
}

void CDTMBase::Admit(const Location& method, StateTest test) {
  // A null life_ stands for both ends: not yet initialized and already terminated.
  if (!life_) {
    throw CBaseException(method, ErrorCode::NotInitialized);
  }
  if (test) {
    VerifyCondition(*test);
  }
}

void CDTMBase::SignalErrorText(ErrorCode code) {
  SignalError(CBaseException("", code).GetErrorText());
}

void CDTMBase::ValidateOrFilter(const Location& method, _bstr_t& document,
                                void (CXMLTagFilterBase::*filter)(_bstr_t&)) {
  try {
    // The unchanged document gets the first try, and its refusal is swallowed. The second refusal
    // goes to the caller, whose document then holds the filtered text.
    GetXmlLoader()->Validate(L"", document, Validation::On);
  } catch (const CBaseException&) {
    (core_->GetFdtVersionExtender().GetTagFilter().*filter)(document);
    GetXmlLoader()->Validate(method.Format(), document, Validation::On);
  }
}
