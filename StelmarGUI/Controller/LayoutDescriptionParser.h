// Builds what a DTM's layout description asks for: the entries of the navigation tree, and the
// views with their controls. A parser lives for one parse.
//
//   <UILayoutDescription>
//     <NavigationArea hide="0">
//       <Entry label="" assignedApplicationViewId="1" tag=""> further entries </Entry>
//     </NavigationArea>
//     <ApplicationArea>
//       <GenericView viewId="1" layoutManager="DummyLayout" verticalDivider="0"
//                    autoSizeLables="0" helpContextId="0"> controls </GenericView>
//       <TabbedContainer viewId="2"> a GenericView with a label for each page </TabbedContainer>
//     </ApplicationArea>
//   </UILayoutDescription>
#pragma once

#include <memory>

#include "StelmarGUI/Areas/NavigationArea.h"
#include "StelmarGUI/Interfaces/UIController.h"
#include "platform/com/Xml.h"

class CLayoutDescriptionParser {
 public:
  // The parent is that of the top-level views. The parser owns none of the three.
  void Init(HWND parent, IUIController* controller, CNavigationArea* navigation);

  // A text that is not well-formed changes nothing. A malformed value raises its conversion error,
  // and the views before it stay registered.
  void Parse(const _bstr_t& layout);

 private:
  // Answers whether the document has any entry.
  bool ParseNavigationArea(IXMLDOMNode* document);
  void ParseEntry(HTREEITEM parent, IXMLDOMNode* element);
  void ParseApplicationArea(IXMLDOMNode* document);
  std::unique_ptr<IApplicationView> ParseGenericView(IXMLDOMNode* element, HWND parent);
  std::unique_ptr<IApplicationView> ParseTabbedPage(IXMLDOMNode* element, HWND parent);
  std::unique_ptr<IApplicationView> ParseTabbedContainer(IXMLDOMNode* element, HWND parent);
  static int GetMaxLabelWidth(IXMLDOMNode* element, const IApplicationView& view);

  template <class View>
  std::unique_ptr<View> BuildView(IXMLDOMNode* element, HWND parent, const auto& fill);
  template <class View>
  std::unique_ptr<View> BuildPage(IXMLDOMNode* element, HWND parent);

  HWND parent_ = nullptr;
  IUIController* controller_ = nullptr;
  CNavigationArea* navigation_ = nullptr;
};
