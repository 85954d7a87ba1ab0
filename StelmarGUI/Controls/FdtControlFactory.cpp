#include "StelmarGUI/Controls/FdtControlFactory.h"

#include "StelmarGUI/Controls/ChoiceReader.h"
#include "StelmarGUI/Controls/FdtBitEnumeratedControl.h"
#include "StelmarGUI/Controls/FdtButtonControl.h"
#include "StelmarGUI/Controls/FdtCaptionControl.h"
#include "StelmarGUI/Controls/FdtComboBoxControl.h"
#include "StelmarGUI/Controls/FdtIPAddressControl.h"
#include "StelmarGUI/Controls/FdtImageControl.h"
#include "StelmarGUI/Controls/FdtOptionControl.h"
#include "StelmarGUI/Controls/FdtPackedAsciiControl.h"
#include "StelmarGUI/Support/Conversions.h"
#include "StelmarGUI/Support/XmlUtilities.h"

namespace {

constexpr wchar_t kControlWidth[] = L"./OverwriteSize/@controlWidth";
constexpr wchar_t kControlHeight[] = L"./OverwriteSize/@controlHeight";

// Raises a conversion error for anything but a number.
int ReadSigned(IXMLDOMNode* element, const wchar_t* path, int absent) {
  const auto text = FindXmlAttribute(element, path);
  return text ? ParseInt32(*text) : absent;
}

// Takes over each side that the element gives with at least the smallest value.
void ReadFieldSize(CFdtControlBase& control, IXMLDOMNode* element, int smallest) {
  if (const int width = ReadSigned(element, kControlWidth, -1); width >= smallest) {
    control.SetFieldWidth(width);
  }
  if (const int height = ReadSigned(element, kControlHeight, -1); height >= smallest) {
    control.SetFieldHeight(height);
  }
}

void ReadLabelLines(CFdtControlBase& control, IXMLDOMNode* element) {
  control.SetLabelLines(ReadSigned(element, L"./OverwriteLabelLines/@labelLines", 1));
}

// What every kind reads once it has its windows.
void NameAndPlace(CFdtControlBase& control, IXMLDOMNode* element) {
  control.SetLabel(GetXmlAttribute(element, L"./@label"));
  control.SetTag(GetXmlAttribute(element, L"./@tag"));
  control.SetNewRow(GetXmlAttribute(element, L".//Location/@newRow") != L"0");
  control.SetColumn(ReadSigned(element, L".//Location/@column", 0));
  const int x = ReadUnsigned(element, L".//Location/@x");
  const int y = ReadUnsigned(element, L".//Location/@y");
  if (x != 0 || y != 0) {
    control.MoveTo(x, y);
  }
  control.SetGroupType(ReadSigned(element, L"./@groupType", 0));
}

void CreateLabelled(CLabelledControl& control, IXMLDOMNode* element) {
  control.Create();
  control.SetReadOnlyByLayout(GetXmlAttribute(element, L"./@enabled", L"1") != L"1");
  control.SetUnitText(GetXmlAttribute(element, L"./@unit"));
  NameAndPlace(control, element);
}

// One for each kind. False means that there is to be no control.

bool SetUp(CFdtTextControl& control, IXMLDOMNode* element) {
  ReadFieldSize(control, element, 0);
  ReadLabelLines(control, element);
  if (const int length = ReadSigned(element, L"./@stringLength", -1); length > 0) {
    control.SetMaxLength(length);
    control.SetAutoSize(GetXmlAttribute(element, L"./@autoSize") == L"1");
  }
  CreateLabelled(control, element);
  control.ReadValidator(element);
  return true;
}

bool SetUp(CFdtComboBoxControl& control, IXMLDOMNode* element) {
  if (const int width = ReadSigned(element, kControlWidth, -1); width > 0) {
    control.SetFieldWidth(width);
  }
  ReadLabelLines(control, element);
  CreateLabelled(control, element);
  control.SetChoices(ReadChoices(element));
  return true;
}

bool SetUp(CFdtOptionControl& control, IXMLDOMNode* element) {
  ReadLabelLines(control, element);
  control.SetChoices(ReadChoices(element));
  CreateLabelled(control, element);
  return true;
}

bool SetUp(CFdtBitEnumeratedControl& control, IXMLDOMNode* element) {
  ReadLabelLines(control, element);
  std::vector<CBitEnumerator> enumerators;
  for (const xml::Node& node : xml::SelectNodes(element, L".//BitEnumerator")) {
    enumerators.push_back({.label = GetXmlAttribute(node, L"./@label"),
                           .tooltip = GetXmlAttribute(node, L"./@tooltip"),
                           .mask = ReadUnsigned(node, L"./@value")});
  }
  control.SetBitEnumerators(enumerators);
  CreateLabelled(control, element);
  control.ReadValidator(element);
  return true;
}

bool SetUp(CFdtIPAddressControl& control, IXMLDOMNode* element) {
  CreateLabelled(control, element);
  control.SetData(element);
  return true;
}

bool SetUp(CFdtStaticTextControl& control, IXMLDOMNode* element) {
  ReadFieldSize(control, element, 1);
  control.Create();
  NameAndPlace(control, element);
  return true;
}

// The element serves as the first data, so the layout cannot keep a button disabled.
bool SetUp(CFdtButtonControl& control, IXMLDOMNode* element) {
  control.Create();
  control.SetActionId(ReadUnsigned(element, L"./@actionId", kNoAction));
  NameAndPlace(control, element);
  control.SetData(element);
  return true;
}

bool SetUp(CFdtImageControl& control, IXMLDOMNode* element) {
  if (const _bstr_t path = GetXmlAttribute(element, L"./@imagePath"); !com::IsEmpty(path)) {
    control.SetImagePath(path);
  } else {
    control.SetResourceId(ReadUnsigned(element, L"./@resourceId"));
  }
  control.SetSize(ReadUnsigned(element, L"./@width"), ReadUnsigned(element, L"./@height"));
  control.SetActionId(ReadUnsigned(element, L"./@actionId", kNoAction));
  control.Create();
  if (!control.HasPicture()) {
    return false;
  }
  NameAndPlace(control, element);
  return true;
}

struct ControlKind {
  const wchar_t* name;
  std::unique_ptr<IFdtControl> (*build)(const ControlSite& site, IXMLDOMNode* element);
};

template <class Control>
constexpr ControlKind kKind = {
    Control::kTypeName,
    [](const ControlSite& site, IXMLDOMNode* element) -> std::unique_ptr<IFdtControl> {
      auto control = std::make_unique<Control>(site);
      return SetUp(*control, element) ? std::move(control) : nullptr;
    }};

constexpr ControlKind kKinds[] = {kKind<CFdtTextControl>,    kKind<CFdtPackedAsciiControl>,
                                  kKind<CFdtButtonControl>,  kKind<CFdtComboBoxControl>,
                                  kKind<CFdtImageControl>,   kKind<CFdtBitEnumeratedControl>,
                                  kKind<CFdtCaptionControl>, kKind<CFdtStaticTextControl>,
                                  kKind<CFdtOptionControl>,  kKind<CFdtIPAddressControl>};

}  // namespace

std::unique_ptr<IFdtControl> CFdtControlFactory::CreateControl(IXMLDOMNode* node,
                                                               IApplicationView* view,
                                                               IUIController* controller) {
  if (!node || !xml::IsElement(node)) {
    return nullptr;
  }
  const _bstr_t name = xml::GetName(node);
  for (const ControlKind& kind : kKinds) {
    if (name == kind.name) {
      const bool iconTooltips =
          GetXmlAttribute(node, L"//ApplicationArea/@enableIconTooltip") == L"1";
      return kind.build({TakeControlId(node), view, controller, iconTooltips}, node);
    }
  }
  return nullptr;
}

ControlId CFdtControlFactory::TakeControlId(IXMLDOMNode* element) {
  const std::uint32_t id = ReadUnsigned(element, L"./@controlId");
  return static_cast<ControlId>(id != 0 ? id : nextControlId_++);
}

CFdtControlFactory& GetControlFactory() {
  static CFdtControlFactory factory;
  return factory;
}
