#include "StelmarGUI/Controller/EditModel.h"

#include "StelmarGUI/Interfaces/ActionArea.h"
#include "StelmarGUI/Interfaces/IdentificationArea.h"
#include "StelmarGUI/Interfaces/StatusArea.h"
#include "StelmarGUI/Interfaces/ToolbarArea.h"
#include "StelmarGUI/Support/Icons.h"

namespace {

constexpr ActionId kCancel = 0;
constexpr ActionId kOk = 1;
constexpr ActionId kApply = 2;
constexpr ActionId kToggleNavigation = 10;

constexpr ViewId kFirstView = 1;

constexpr wchar_t kDefaultLayout[] =
    L"<UILayoutDescription>    <NavigationArea/>    <ApplicationArea/></UILayoutDescription>";

}  // namespace

void CEditModel::InitializeUI() {
  if (!GetController()) {
    return;
  }
  LoadLayoutDescription();
  FillAreas();
  LoadCompleteDataSet();
  GetController()->ActivateView(kFirstView);
}

void CEditModel::OnUpdateUI(UpdateType type, const _bstr_t&) {
  if (type == UpdateType::ReloadDataSet) {
    LoadCompleteDataSet();
  }
}

bool CEditModel::OnActionEvent(const CActionEvent& event) {
  switch (event.GetActionId()) {
    case kCancel:
      CancelChanges();
      return true;
    case kOk:
      if (ApplyChanges()) {
        CloseRequest();
      }
      return true;
    case kApply:
      ApplyChanges();
      return true;
    case kToggleNavigation:
      com::Require(GetController())
          ->SetNavigationAreaHidden(event.GetToggleState() != ToggleState::Down);
      return true;
    default:
      return false;
  }
}

bool CEditModel::OnViewActivatedEvent(const CViewActivatedEvent&) {
  SendDataSetToActiveView();
  return true;
}

bool CEditModel::OnTextDataSetEvent(const CTextDataSetEvent& event) {
  if (!SetItem(event.GetTag(), com::CStr(event.GetText()))) {
    return false;
  }
  // Other values may derive from the one that was written.
  LoadCompleteDataSet();
  return true;
}

_variant_t CEditModel::GetItem(const _bstr_t& name) const {
  _variant_t value;
  com::Check(GetServices()->GetItem(name, &value));
  return value;
}

bool CEditModel::SetItem(const _bstr_t& name, const _variant_t& value) const {
  const auto services = GetServices();
  VARIANT_BOOL accepted = VARIANT_FALSE;
  return services && SUCCEEDED(services->SetItem(name, value, &accepted)) && accepted;
}

HRESULT CEditModel::CloseRequest() const {
  const auto services = GetServices();
  const _bstr_t invokeId = GetInvokeId();
  return services && !com::IsEmpty(invokeId) ? services->CloseRequest(invokeId) : S_OK;
}

void CEditModel::FillAreas() {
  const IUIController& controller = *GetController();
  if (IIdentificationArea* identification = controller.GetIdentificationArea()) {
    identification->SetLine1Text(L"Varnel Hart Communication");
    identification->SetLine2Text(L"KORVANE S.A.");
  }
  if (IActionArea* actions = controller.GetActionArea()) {
    actions->AddButton(kCancel, L"Cancel", Placement::Right);
    actions->AddButton(kOk, L"OK", Placement::Right);
    actions->AddButton(kApply, L"Apply", Placement::Right);
  }
  if (IToolbarArea* toolbar = controller.GetToolbarArea()) {
    toolbar->AddButtonIcon(kToggleNavigation, GetIcon(Icon::NavigationTree), ButtonKind::ToggleDown,
                           L"Show/Hide navigation tree.");
  }
  if (IStatusArea* status = controller.GetStatusArea()) {
    status->SetLockState(LockState::Device);
  }
}

void CEditModel::LoadLayoutDescription() {
  _bstr_t layout = kDefaultLayout;
  com::Attempt([&] { layout = _bstr_t(GetItem(L"LayoutDescription")); });
  if (!com::IsEmpty(layout)) {
    GetController()->ParseLayoutDescription(layout);
  }
}

void CEditModel::LoadCompleteDataSet() {
  com::Attempt([&] {
    const _bstr_t dataSet(GetItem(L"CompleteDataSet"));
    if (!com::IsEmpty(dataSet)) {
      completeDataSet_ = dataSet;
      SendDataSetToActiveView();
    }
  });
}

void CEditModel::SendDataSetToActiveView() {
  com::Attempt([&] {
    const IUIController* controller = com::Require(GetController());
    IApplicationView* view = controller->GetView(controller->GetActiveViewId());
    if (view && !com::IsEmpty(completeDataSet_)) {
      // A copy, because an update may replace the data set while the view is reading it.
      view->SetData(_bstr_t(completeDataSet_));
    }
  });
}

// The DTM's answer does not count: the data set that is read back shows what it kept.
bool CEditModel::ApplyChanges() {
  if (!GetServices()) {
    return false;
  }
  SetItem(L"ApplyChanges", {});
  LoadCompleteDataSet();
  return true;
}

HRESULT CEditModel::CancelChanges() {
  SetItem(L"CancelChanges", {});
  return CloseRequest();
}
