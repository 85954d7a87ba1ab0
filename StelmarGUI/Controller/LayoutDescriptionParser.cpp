#include "StelmarGUI/Controller/LayoutDescriptionParser.h"

#include <algorithm>
#include <optional>

#include "StelmarGUI/Controls/FdtControlFactory.h"
#include "StelmarGUI/Controls/LabelWidth.h"
#include "StelmarGUI/Support/Conversions.h"
#include "StelmarGUI/Support/XmlUtilities.h"
#include "StelmarGUI/Views/GenericViews.h"
#include "StelmarGUI/Views/LayoutManagerFactory.h"
#include "platform/com/Scoped.h"
#include "platform/ui/Gdi.h"
#include "platform/ui/WindowFunctions.h"

namespace {

// Whatever is not a plain zero asks for the divider.
bool ReadDivider(IXMLDOMNode* element) {
  bool divider = true;
  com::Attempt(
      [&] { divider = ParseInt32(GetXmlAttribute(element, L"./@verticalDivider", L"0")) != 0; });
  return divider;
}

bool IsElementNamed(IXMLDOMNode* node, const wchar_t* name) {
  return xml::IsElement(node) && xml::GetName(node) == name;
}

}  // namespace

// What all kinds of view share: the window, and the label width while they are filled.
template <class View>
std::unique_ptr<View> CLayoutDescriptionParser::BuildView(IXMLDOMNode* element, HWND parent,
                                                          const auto& fill) {
  const ViewId id = ReadUnsigned(element, L"./@viewId");
  const bool autoSizeLabels = ParseBool(GetXmlAttribute(element, L"./@autoSizeLables", L"0"));
  DWORD helpContextId = 0;
  com::Attempt([&] { helpContextId = ReadUnsigned(element, L"./@helpContextId"); });

  auto view = std::make_unique<View>();
  view->Create(parent);
  view->SetViewId(id);
  view->SetController(controller_);
  SetWindowContextHelpId(view->GetWindow(), helpContextId);
  ui::SetFont(view->GetWindow(), ui::GetGuiFont());

  const com::ScopeExit restore([previous = LabelWidth] { LabelWidth = previous; });
  if (autoSizeLabels) {
    LabelWidth = GetMaxLabelWidth(element, *view);
  }
  fill(*view);
  return view;
}

template <class View>
std::unique_ptr<View> CLayoutDescriptionParser::BuildPage(IXMLDOMNode* element, HWND parent) {
  return BuildView<View>(element, parent, [&](View& view) {
    view.SetLayoutManager(CLayoutManagerFactory::CreateLayoutManager(
        GetXmlAttribute(element, L"./@layoutManager", L"DummyLayout"), &view,
        ReadDivider(element)));
    for (const xml::Node& node : xml::GetChildren(element)) {
      if (auto control = GetControlFactory().CreateControl(node, &view, controller_)) {
        control->SetView(view.GetViewId());
        view.AddControl(std::move(control));
      }
    }
    if (ILayoutManager* manager = view.GetLayoutManager()) {
      manager->DoLayout();
    }
  });
}

void CLayoutDescriptionParser::Init(HWND parent, IUIController* controller,
                                    CNavigationArea* navigation) {
  parent_ = parent;
  controller_ = com::Require(controller);
  navigation_ = com::Require(navigation);
}

void CLayoutDescriptionParser::Parse(const _bstr_t& layout) {
  const xml::Document document = LoadXmlDocument(layout);
  if (!document) {
    return;
  }
  std::optional<ViewId> selected;
  if (const NavigationEntry* entry = navigation_->GetEntry(navigation_->GetSelectedItem())) {
    selected = entry->viewId;
  }
  const bool hasEntries = ParseNavigationArea(document);
  ParseApplicationArea(document);

  const HTREEITEM item =
      selected ? navigation_->FindItemByViewId(*selected) : navigation_->GetRootItem();
  if (hasEntries && item) {
    navigation_->SelectItem(item);
    SetFocus(navigation_->Handle());
  }
}

bool CLayoutDescriptionParser::ParseNavigationArea(IXMLDOMNode* document) {
  const std::vector<xml::Node> entries = xml::SelectNodes(document, L"//NavigationArea/Entry");
  if (!entries.empty()) {
    navigation_->DeleteAllEntries();
  }
  for (const xml::Node& entry : entries) {
    ParseEntry(TVI_ROOT, entry);
  }
  if (GetXmlAttribute(document, L"//NavigationArea/@hide", L"0") == L"1") {
    controller_->SetNavigationAreaHidden(true);
  }
  return !entries.empty();
}

void CLayoutDescriptionParser::ParseEntry(HTREEITEM parent, IXMLDOMNode* element) {
  NavigationEntry* entry =
      navigation_->AddEntry(ReadUnsigned(element, L"./@assignedApplicationViewId"),
                            GetXmlAttribute(element, L"./@label"), parent, TVI_LAST);
  entry->tag = GetXmlAttribute(element, L"./@tag");
  for (const xml::Node& child : xml::SelectNodes(element, L"./Entry")) {
    ParseEntry(entry->item, child);
  }
}

void CLayoutDescriptionParser::ParseApplicationArea(IXMLDOMNode* document) {
  const xml::Node area = xml::SelectNode(document, L"//ApplicationArea");
  if (!area) {
    return;
  }
  for (const xml::Node& node : xml::GetChildren(area)) {
    std::unique_ptr<IApplicationView> view;
    if (IsElementNamed(node, L"GenericView")) {
      view = ParseGenericView(node, parent_);
    } else if (IsElementNamed(node, L"TabbedContainer")) {
      view = ParseTabbedContainer(node, parent_);
    }
    if (view) {
      const ViewId id = view->GetViewId();
      controller_->RemoveView(id);
      controller_->AddView(id, std::move(view));
    }
  }
}

std::unique_ptr<IApplicationView> CLayoutDescriptionParser::ParseGenericView(IXMLDOMNode* element,
                                                                             HWND parent) {
  return BuildPage<CGenericApplicationView>(element, parent);
}

std::unique_ptr<IApplicationView> CLayoutDescriptionParser::ParseTabbedPage(IXMLDOMNode* element,
                                                                            HWND parent) {
  return BuildPage<CGenericTabbedPage>(element, parent);
}

std::unique_ptr<IApplicationView> CLayoutDescriptionParser::ParseTabbedContainer(
    IXMLDOMNode* element, HWND parent) {
  return BuildView<CGenericTabbedApplicationView>(element, parent, [&](auto& view) {
    for (const xml::Node& node : xml::GetChildren(element)) {
      if (IsElementNamed(node, L"GenericView")) {
        view.AddPage(GetXmlAttribute(node, L"./@label", L"GenericView"),
                     ParseTabbedPage(node, view.GetWindow()));
      }
    }
  });
}

int CLayoutDescriptionParser::GetMaxLabelWidth(IXMLDOMNode* element, const IApplicationView& view) {
  LONG widest = 0;
  for (const xml::Node& label : xml::SelectNodes(element, L"./*/@label")) {
    widest = std::max(widest, ui::MeasureText(view.GetWindow(), xml::GetValue(label)).cx);
  }
  return widest;
}
