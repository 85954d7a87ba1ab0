#include "StelmarGUI/Views/ApplicationViewBase.h"

#include <algorithm>
#include <utility>

#include "StelmarGUI/Interfaces/UIController.h"
#include "StelmarGUI/Support/Conversions.h"
#include "StelmarGUI/Support/TooltipRelayHook.h"
#include "StelmarGUI/Support/XmlUtilities.h"

namespace {

ViewState ToViewState(ControlState state) {
  switch (state) {
    case ControlState::Modified:
      return ViewState::Modified;
    case ControlState::Refreshing:
      return ViewState::Refreshing;
    case ControlState::NotAvailable:
      return ViewState::NotAvailable;
    case ControlState::Error:
      return ViewState::Error;
    default:
      return ViewState::Normal;
  }
}

// The first ControlData element of each tag. Tags are never put into a query, whose meaning they
// could change.
std::map<_bstr_t, xml::Node, com::TextLess> IndexByTag(IXMLDOMNode* dataSet) {
  std::map<_bstr_t, xml::Node, com::TextLess> index;
  for (const xml::Node& element : xml::SelectNodes(dataSet, L"//ControlData")) {
    if (const auto tag = FindXmlAttribute(element, L"./@tag")) {
      index.try_emplace(*tag, element);
    }
  }
  return index;
}

}  // namespace

// The windows and the controls may still call the view, so they go while it is whole.
CApplicationViewBase::~CApplicationViewBase() {
  controller_ = nullptr;
  DestroyHandle();
  controls_.clear();
}

// A control that loses the focus commits its edit, and that may destroy the view.
void CApplicationViewBase::ForEachControl(const auto& visit) {
  const auto self = Watch();
  for (const auto& [id, control] : controls_) {
    visit(*control);
    if (self.expired()) {
      return;
    }
  }
}

void CApplicationViewBase::AddControl(std::unique_ptr<IFdtControl> control) {
  if (!control) {
    return;
  }
  std::unique_ptr<IFdtControl>& slot = controls_[control->GetControlId()];
  if (slot) {
    control->Destroy();
    return;
  }
  slot = std::move(control);
  if (layoutManager_) {
    com::Attempt([&] { layoutManager_->AddItem(dynamic_cast<ILayoutItem*>(slot.get())); });
  }
  slot->SetView(id_);
}

void CApplicationViewBase::Activate() {
  if (!std::exchange(active_, true)) {
    RegisterViewTooltip(Handle(), tooltip_.Handle());
  }
}

void CApplicationViewBase::Deactivate() {
  if (std::exchange(active_, false)) {
    UnregisterViewTooltip(tooltip_.Handle());
    // A tip that shows stays up when the view is hidden, since it is a window of its own.
    SendMessageW(tooltip_.Handle(), TTM_POP, 0, 0);
  }
}

void CApplicationViewBase::SetData(const _bstr_t& dataSet) {
  const xml::Document document = LoadXmlDocument(dataSet);
  if (!document) {
    return;
  }
  const auto index = IndexByTag(document);
  ForEachControl([&](IFdtControl& control) {
    if (const auto data = index.find(control.GetTag()); data != index.end()) {
      control.SetData(data->second);
    }
  });
}

void CApplicationViewBase::UpdateViewState(ControlId) {
  if (!controller_) {
    return;
  }
  ControlState highest = ControlState::Normal;
  for (const auto& [id, control] : controls_) {
    highest = std::max(highest, control->GetState());
  }
  const ViewState state = ToViewState(highest);
  if (std::exchange(state_, state) != state) {
    controller_->OnViewStateChanged(id_);
  }
}

_bstr_t CApplicationViewBase::GetListOfControls() const {
  const xml::Document list = LoadXmlDocument(L"<ListOfControls/>");
  const xml::Element root = xml::GetRoot(list);
  xml::SetAttribute(root, L"id", FormatUInt32(id_));
  for (const auto& [id, control] : controls_) {
    const xml::Element element = xml::CreateElement(root, L"Control");
    xml::SetAttribute(element, L"tag", control->GetTag());
    xml::AppendChild(root, element);
  }
  return xml::GetXml(list);
}

void CApplicationViewBase::RefreshControls() {
  ForEachControl([](IFdtControl& control) { control.RefreshEditable(); });
}

void CApplicationViewBase::SetLayoutManager(std::unique_ptr<ILayoutManager> manager) {
  layoutManager_ = std::move(manager);
}

ui::Result CApplicationViewBase::OnMessage(const ui::Message& message) {
  switch (message.id) {
    case WM_INITDIALOG:
      tooltip_.Create(Handle());
      return FALSE;
    case WM_HELP:
      if (controller_) {
        controller_->ShowHelp(id_, message.As<HELPINFO>().dwContextId);
      }
      return TRUE;
    case WM_DESTROY:
      // The tooltip's real owner is the frame's window, and the relay must not keep its handle.
      Deactivate();
      tooltip_.DestroyHandle();
      return 1;
    default:
      return ScrollingDialog::OnMessage(message);
  }
}
