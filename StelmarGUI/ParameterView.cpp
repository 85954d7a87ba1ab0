#include "StelmarGUI/ParameterView.h"

#include "StelmarGUI/Resource.h"
#include "platform/ui/CallScope.h"

CParameterView::CParameterView()
    : control_(*this, *this,
               {.classId = __uuidof(ParameterView),
                .defaultInterface = __uuidof(IParameterView),
                .dialogTemplate = IDD_PARAMETER_VIEW,
                .dialogUnits = {PARAMETER_VIEW_WIDTH, PARAMETER_VIEW_HEIGHT}}) {}

// Answers whether the work completed. A frame may call from inside one of the control's window
// messages and drop its last reference next, so the control keeps itself until that message ends.
template <class Work>
bool CParameterView::Run(Work work) noexcept {
  const ui::CallScope scope;
  return com::Attempt([&] {
    ui::CallScope::KeepReference(GetUnknown());
    work();
  });
}

template <class Work>
HRESULT CParameterView::AnswerFlag(VARIANT_BOOL* result, Work work) noexcept {
  if (!result) {
    return E_POINTER;
  }
  *result = VARIANT_FALSE;
  Run([&] { *result = work() ? VARIANT_TRUE : VARIANT_FALSE; });
  return S_OK;
}

HRESULT CParameterView::Init(BSTR invokeId, BSTR functionCall, IDtm* dtm,
                             VARIANT_BOOL* result) noexcept {
  return AnswerFlag(result, [&] {
    return CFdtActiveXImpl::Init(com::FromBstr(invokeId), com::FromBstr(functionCall), dtm);
  });
}

HRESULT CParameterView::PrepareToRelease(VARIANT_BOOL* result) noexcept {
  return AnswerFlag(result, [&] { return CFdtActiveXImpl::PrepareToRelease(); });
}

HRESULT CParameterView::OnUpdateUI(LONG updateType, VARIANT data) noexcept {
  return Run([&] { CFdtActiveXImpl::OnUpdateUI(static_cast<UpdateType>(updateType), data); })
             ? S_OK
             : E_FAIL;
}

IUnknown* CParameterView::FindInterface(REFIID id) {
  IUnknown* own = Object::FindInterface(id);
  return own ? own : control_.FindInterface(id);
}

HRESULT CParameterView::FinalConstruct() {
  SetGuiId(L"StelmarDTMGUI.ParameterView");
  SetEditModel(&editModel_);
  return S_OK;
}

// The container did not close the control. A field that loses the focus now must not reach the DTM,
// from where the dying object could be called.
void CParameterView::FinalRelease() {
  editModel_.Terminate();
  DestroyHandle();
}

ui::Result CParameterView::OnMessage(const ui::Message& message) {
  const ui::Result result = CFdtActiveXImpl::OnMessage(message);
  return result ? result : control_.OnMessage(message);
}
