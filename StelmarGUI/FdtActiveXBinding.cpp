// How CFdtActiveXImpl binds to a DTM and lets go of it.
#include <utility>

#include "StelmarGUI/Controls/ValidatorFactory.h"
#include "StelmarGUI/FdtActiveXImpl.h"
#include "StelmarGUI/Support/TextUtilities.h"
#include "StelmarGUI/Support/TooltipRelayHook.h"
#include "StelmarGUI/Support/XmlUtilities.h"
#include "platform/com/Scoped.h"
#include "platform/idl/Fdt.h"

namespace {

constexpr wchar_t kFunctionCallSchema[] = L"x-schema:DTMFunctionCallSchema.xml";

// Runs the call on the DTM's Preferred interface, or else on its services, which have methods of
// the same names. Does nothing when the DTM offers neither.
template <class Preferred, class Call>
void CallDtm(IUnknown* dtm, Call call) {
  if (const auto preferred = com::Query<Preferred>(dtm)) {
    call(preferred);
  } else if (const auto services = com::Query<IDTMBaseServices>(dtm)) {
    call(services);
  }
}

void TakeTranslationsFrom(IDTMRegistrationServices* dtm, CTextProvider& texts) {
  texts.SetTextInterface(com::Query<IDTMInformationServices>(dtm));
}

void TakeTranslationsFrom(IDTMBaseServices* dtm, CTextProvider& texts) {
  texts.SetDtmServices(dtm);
}

}  // namespace

bool CFdtActiveXImpl::Init(const _bstr_t& invokeId, const _bstr_t& functionCall, IUnknown* dtm) {
  // A second binding would leave the first one's data-set lock held for good.
  if (!dtm || dtm_ || !ContainsText(functionCall, kFunctionCallSchema)) {
    return false;
  }
  invokeId_ = invokeId;
  dtm_ = com::Query<IUnknown>(dtm);
  functionCall_ = functionCall;

  com::ScopeExit undo([&] { com::Attempt([&] { Unbind(); }); });
  const bool called = Register();
  GetValidatorFactory().SetTextResource(texts_);
  controller_.SetTextResource(texts_.get());
  controller_.SetGuiId(guiId_);
  if (childrenCreated_) {
    Start();
  }
  undo.Dismiss();
  return called;
}

bool CFdtActiveXImpl::PrepareToRelease() {
  if (editModel_ && !editModel_->CanClose()) {
    return false;
  }
  if (dtm_) {
    const com::ScopeExit dropEditModel([&] { editModel_ = nullptr; });
    Unbind();
  }
  return true;
}

void CFdtActiveXImpl::OnUpdateUI(UpdateType type, const VARIANT& data) {
  controller_.OnUpdateUI(type, _bstr_t(_variant_t(data)));
}

void CFdtActiveXImpl::Start() {
  if (!std::exchange(usesTooltipRelay_, true)) {
    InstallTooltipRelayHook();
  }
  LoadDtmInfo();
  if (IUIEditModel* model = editModel_) {
    model->Initialize(&controller_, texts_.get(), dtm_, invokeId_, guiId_);
    model->SetFunctionCall(functionCall_);
    controller_.SetEditModel(model);
    model->InitializeUI();
    // A control that the data set does not mention has not yet asked whether it may be edited.
    controller_.RefreshAllViews();
  }
  OnSize();
  SetSplitterPosition();
  if (const HWND tree = navigation_.Handle()) {
    navigation_.SelectItem(navigation_.GetRootItem());
    SetFocus(tree);
  }
}

void CFdtActiveXImpl::LoadDtmInfo() {
  com::Attempt([&] {
    _bstr_t text;
    CallDtm<IDTMInformationServices>(
        dtm_, [&](const auto& dtm) { com::Check(dtm->GetDTMInfo(text.GetAddress())); });
    // Without a document the first query fails, and the areas stay as they are.
    const xml::Document information = LoadXmlDocument(text);
    identification_.SetLine1Text(texts_->Translate(GetXmlAttribute(information, L"//@name")));
    status_.SetOnlineStateText(GetXmlAttribute(information, L"//@state"));
    status_.SetDataSetStateText(GetXmlAttribute(information, L"//@dataSetState"));
    const _bstr_t userLevel = GetXmlAttribute(information, L"//@userLevel");
    controller_.SetUserLevel(userLevel);
    if (editModel_) {
      editModel_->SetUserLevel(userLevel);
    }
    controller_.SetPrivateDialogEnabled(
        GetXmlAttribute(information, L"//@isPrivateDialogEnabled") == L"1");
  });
}

// The DTM's answer is the outcome of its data-set lock, and decides whether the user may edit.
bool CFdtActiveXImpl::Register() {
  const auto self = com::Query<IDtmActiveXControl>(GetDtmActiveXControl());
  bool called = false;
  CallDtm<IDTMRegistrationServices>(dtm_, [&](const auto& dtm) {
    TakeTranslationsFrom(dtm, *texts_);
    if (self) {
      VARIANT_BOOL answer = VARIANT_FALSE;
      dtm->RegisterActiveXControl(guiId_, invokeId_, self, VARIANT_TRUE, &answer);
      registered_ = answer == VARIANT_TRUE;
      controller_.SetRegistered(registered_);
      called = true;
    }
  });
  return called;
}

// Every reference to the DTM goes, even when it cannot be reached to unregister.
void CFdtActiveXImpl::Unbind() {
  const com::Ptr<IUnknown> bound = std::move(dtm_);
  const VARIANT_BOOL unlock = std::exchange(registered_, false) ? VARIANT_TRUE : VARIANT_FALSE;
  if (editModel_) {
    editModel_->Terminate();
  }
  controller_.SetEditModel(nullptr);
  texts_->SetTextInterface(nullptr);
  texts_->SetDtmServices(nullptr);
  CallDtm<IDTMRegistrationServices>(bound, [&](const auto& dtm) {
    VARIANT_BOOL answer = VARIANT_FALSE;
    dtm->UnregisterActiveXControl(invokeId_, unlock, &answer);
  });
}
