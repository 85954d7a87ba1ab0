// The items that the parameter view reads and writes.
#include "VarnelDTMCommon/VarnelDTMBase.h"
#include "fendral/Base/BaseException.h"
#include "fendral/Documents/ViewDataDocument.h"

namespace {

// The same words stand as tags in kIdentityControls. They are separate literals, so a rename must
// be made in both.
constexpr wchar_t kDeviceNameItem[] = L"deviceName";
constexpr wchar_t kManufacturerItem[] = L"deviceManufacturerId";

// Opens ApplicationArea and GenericView, which kLayoutTail closes; the pieces are well-formed XML
// only when joined in the order used by Callback_GetItem. The 'Parameters' entry points at the
// view through the shared id 1.
constexpr wchar_t kLayoutHead[] =
    L"<UILayoutDescription>"
    L"\t<NavigationArea hide='1'>"
    L"\t\t<Entry label='Varnel Hart' assignedApplicationViewId='0'>"
    L"\t\t\t<Entry label='Parameters' assignedApplicationViewId='1' />"
    L"\t\t</Entry>"
    L"\t</NavigationArea>"
    L"\t<ApplicationArea>"
    L"\t\t<GenericView viewId='1' layoutManager='SingleColumnLayout'>";

// Uses the control ids 1 to 3, while kIdentityControls takes 6 and 7 in the same view.
constexpr wchar_t kParameterControls[] =
    L"\t\t\t<FdtTextControl controlId='1' label='Tag' enabled = '0' tag='deviceTag'"
    L" stringLength='50' />"
    L"\t\t\t<FdtIPAddressControl controlId='2' label='Controller IP Address' tag='IPAddress' />"
    L"\t\t\t<FdtTextControl controlId='3' label='Port' enabled = '1' tag='PortNumber'"
    L" stringLength='20' />";

constexpr wchar_t kIdentityControls[] =
    L"\t\t\t<FdtTextControl controlId='6' label='Device Id' tag='deviceName'>"
    L"\t\t\t\t<OverwriteSize controlWidth='200' />"
    L"\t\t\t</FdtTextControl>"
    L"\t\t\t<FdtTextControl controlId='7' label='Manufacturer' tag='deviceManufacturerId'>"
    L"\t\t\t\t<OverwriteSize controlWidth='200' />"
    L"\t\t\t</FdtTextControl>";

constexpr wchar_t kLayoutTail[] = L"\t\t</GenericView>\t</ApplicationArea></UILayoutDescription>";

// Converts into a separate variant, so the caller's value stays as it is. A VT_I4 of 502 becomes
// the text "502"; a type without a text form ends in a failure code for Check.
_bstr_t ConvertToText(const _variant_t& value) {
  _variant_t text;
  com::Check(VariantChangeType(&text, const_cast<_variant_t*>(&value), 0, VT_BSTR));
  return com::FromBstr(text.bstrVal);
}

}  // namespace

void VarnelDTMBase::Callback_GetItem(const _bstr_t& name, _variant_t& value) {
  if (name == L"LayoutDescription") {
    // The literal can be joined because a _bstr_t stands to its right; two bare literals could not
    // be added.
    value = kLayoutHead + GetLayoutControls() + kIdentityControls + kLayoutTail;
    // Reading the layout has this side effect: edits not yet applied are cancelled, also when a
    // frame asks again in the middle of editing.
    CancelChanges();
  } else if (name == L"CompleteDataSet") {
    value = BuildCompleteDataSet();
  } else {
    throw CBaseException("VarnelDTMBase::Callback_GetItem", ErrorCode::ItemNotFound);
  }
}

// Parameter names are tried first, then the two commands, for which the value is ignored.
bool VarnelDTMBase::Callback_SetItem(const _bstr_t& name, const _variant_t& value) {
  for (CEditableParameter* parameter : GetParameters()) {
    if (name == parameter->GetItemName()) {
      // The new text is only pending until the item "ApplyChanges" is set.
      parameter->SetPending(ConvertToText(value));
      return true;
    }
  }
  if (name == L"ApplyChanges") {
    ApplyChanges();
  } else if (name == L"CancelChanges") {
    // The device name and manufacturer are accepted without storing anything, since the view shows
    // them as fixed values; other unknown names are errors.
    CancelChanges();
  } else if (name != kDeviceNameItem && name != kManufacturerItem) {
    throw CBaseException("VarnelDTMBase::Callback_SetItem", ErrorCode::ItemNotFound);
  }
  return true;
}

_bstr_t VarnelDTMBase::GetLayoutControls() const { return kParameterControls; }

// Reports pending values rather than applied ones, so the view gets back what was last entered,
// together with its modified flag.
_bstr_t VarnelDTMBase::BuildCompleteDataSet() const {
  CViewDataDocument document;
  const auto addEditable = [&](const CEditableParameter& parameter) {
    document.AddControlData(parameter.GetItemName(), parameter.GetPending(), L"", true,
                            parameter.IsModified());
  };
  addEditable(deviceTag_);
  document.AddControlData(kDeviceNameItem, kDeviceName, L"", false, false);
  document.AddControlData(kManufacturerItem, kManufacturer, L"", false, false);
  // Both redundant addresses are included whether or not the layout has controls for them.
  for (const auto* parameter : {&address_, &port_, &primaryAddress_, &secondaryAddress_}) {
    addEditable(*parameter);
  }
  return document.GetXML();
}

// The link gets a new address only when communication is next set.
void VarnelDTMBase::ApplyChanges() {
  for (CEditableParameter* parameter : GetParameters()) {
    // The state changes only if at least one parameter answers that it was changed, so applying
    // without edits does not mark the data set as modified.
    if (parameter->Apply()) {
      SetDataSetState(DataSetState::ValidModified);
    }
  }
}

// Leaves the data set state alone, unlike ApplyChanges.
void VarnelDTMBase::CancelChanges() {
  for (CEditableParameter* parameter : GetParameters()) {
    parameter->Cancel();
  }
}
