#include "StelmarGUI/Controls/FdtControlBase.h"

#include <algorithm>

#include "StelmarGUI/Controls/LabelWidth.h"
#include "StelmarGUI/Interfaces/TextResource.h"
#include "StelmarGUI/Support/Conversions.h"
#include "StelmarGUI/Support/XmlUtilities.h"
#include "platform/ui/Gdi.h"
#include "platform/ui/WindowFunctions.h"

namespace {

constexpr int kLabelHeight = 32;

void ReadText(IXMLDOMNode* data, const wchar_t* path, HWND window) {
  if (const auto text = FindXmlAttribute(data, path)) {
    ui::SetText(window, *text);
  }
}

}  // namespace

CFdtControlBase::CFdtControlBase(const ControlSite& site, SIZE fieldSize)
    : site_(site), labelSize_{LabelWidth, kLabelHeight}, fieldSize_(fieldSize) {}

void CFdtControlBase::Destroy() {
  for (const HWND window : GetWindows()) {
    DestroyWindow(window);
  }
}

bool CFdtControlBase::IsEditable() const {
  return enabled_ && site_.controller && site_.controller->IsEditable();
}

void CFdtControlBase::SetIcon(HWND window, HICON icon) {
  SendMessageW(window, STM_SETICON, reinterpret_cast<WPARAM>(icon), 0);
}

SIZE CFdtControlBase::GetSize() const {
  const RECT bounds = GetBoundingRect();
  return {ui::Width(bounds), ui::Height(bounds)};
}

POINT CFdtControlBase::GetPosition() const {
  const RECT bounds = GetBoundingRect();
  return {bounds.left, bounds.top};
}

void CFdtControlBase::MoveTo(int x, int y) {
  const POINT origin = GetPosition();
  for (const HWND window : GetWindows()) {
    const RECT bounds = ui::GetBounds(window);
    ui::MoveTo(window, x + bounds.left - origin.x, y + bounds.top - origin.y);
  }
}

void CFdtControlBase::SetLabelLines(int lines) {
  if (lines > 1) {
    labelSize_.cy = lines * MeasureTextHeight(L"(", nullptr);
  }
}

// UnionRect would pass over a window without width, which still has its place.
RECT CFdtControlBase::GetBoundingRect() const {
  std::optional<RECT> all;
  for (const HWND window : GetWindows()) {
    if (window) {
      const RECT one = ui::GetBounds(window);
      const RECT rest = all.value_or(one);
      all = {std::min(rest.left, one.left), std::min(rest.top, one.top),
             std::max(rest.right, one.right), std::max(rest.bottom, one.bottom)};
    }
  }
  return all.value_or(RECT{});
}

void CFdtControlBase::Show(bool visible) {
  for (const HWND window : GetWindows()) {
    ui::Show(window, visible);
  }
}

void CFdtControlBase::CreateChild(ui::Window& window, const wchar_t* baseClass, const RECT& bounds,
                                  DWORD style, DWORD extendedStyle) const {
  window.CreateHandle({.baseClass = baseClass,
                       .parent = site_.view->GetWindow(),
                       .bounds = bounds,
                       .style = WS_CHILD | WS_VISIBLE | style,
                       .extendedStyle = extendedStyle});
  ui::SetFont(window.Handle(), ui::GetGuiFont());
}

void CFdtControlBase::Raise(const CUIEventBase& event) const {
  if (site_.controller) {
    site_.controller->DispatchEvent(event);
  }
}

void CFdtControlBase::ReadModified(IXMLDOMNode* data) {
  modified_ = GetXmlAttribute(data, L"./@modified") == L"1";
}

void CFdtControlBase::ReadAvailable(IXMLDOMNode* data) {
  available_ = GetXmlAttribute(data, L"./@available") != L"0";
}

void CFdtControlBase::ReadRefreshing(IXMLDOMNode* data) {
  refreshing_ = GetXmlAttribute(data, L"./@refreshing") == L"1";
}

void CFdtControlBase::ReadSemanticError(IXMLDOMNode* data, const wchar_t* path) {
  semanticError_ = FindXmlAttribute(data, path);
}

void CFdtControlBase::ReadEnabled(IXMLDOMNode* data) {
  enabled_ = ParseBool(GetXmlAttribute(data, L"./@enabled", L"1"));
  RefreshEditable();
}

void CFdtControlBase::ReadVisible(IXMLDOMNode* data) {
  Show(ParseBool(GetXmlAttribute(data, L"./@visible", L"1")));
}

void CFdtControlBase::ReadTooltip(IXMLDOMNode* data, HWND window) const {
  if (const auto text = FindXmlAttribute(data, L"./@tooltip")) {
    SetTooltip(window, *text);
  }
}

void CFdtControlBase::ReadLabel(IXMLDOMNode* data, HWND window) {
  ReadText(data, L"./@label", window);
}

void CFdtControlBase::ReadUnit(IXMLDOMNode* data, HWND window) {
  ReadText(data, L"./@unit", window);
}

void CFdtControlBase::SetTooltip(HWND window, const _bstr_t& text) const {
  if (!window) {
    return;
  }
  if (com::IsEmpty(text)) {
    site_.view->RemoveTooltip(window);
  } else {
    site_.view->AddTooltip(window, text);
  }
}

int CFdtControlBase::MeasureTextWidth(com::TextView text, HFONT font) const {
  return ui::MeasureText(site_.view->GetWindow(), text, font).cx;
}

int CFdtControlBase::MeasureTextHeight(com::TextView text, HFONT font) const {
  return ui::MeasureText(site_.view->GetWindow(), text, font).cy;
}

ITextResource* CFdtControlBase::GetTexts() const {
  return site_.controller ? site_.controller->GetTextResource() : nullptr;
}

_bstr_t CFdtControlBase::GetStateText(ControlState state) const {
  switch (state) {
    case ControlState::Modified:
      return TextOf(GetTexts(), TextId::ValueModified);
    case ControlState::Refreshing:
      return TextOf(GetTexts(), TextId::ValueRefreshing);
    case ControlState::NotAvailable:
      return TextOf(GetTexts(), TextId::ValueNotAvailable);
    default:
      return L"";
  }
}

void CFdtControlBase::SetState(ControlState state) {
  if (state != state_) {
    state_ = state;
    site_.view->UpdateViewState(site_.id);
  }
}
