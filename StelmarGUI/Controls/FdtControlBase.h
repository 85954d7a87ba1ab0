// What all controls share: their place in a view, their geometry as a group of windows, and the
// readers of the common ControlData attributes. Controls live on the view's thread only.
#pragma once

#include <optional>
#include <vector>

#include "StelmarGUI/Interfaces/FdtControl.h"
#include "StelmarGUI/Interfaces/Layout.h"
#include "StelmarGUI/Interfaces/UIController.h"
#include "platform/ui/Window.h"

// The view and the controller outlive the control. The controller may be null.
struct ControlSite {
  ControlId id;
  IApplicationView* view;
  IUIController* controller;
  // Whether the state icon explains every state, and not only an error.
  bool iconTooltips;
};

class CFdtControlBase : public IFdtControl, public ILayoutItem {
 public:
  void Destroy() override;
  ControlId GetControlId() const override { return site_.id; }
  _bstr_t GetTag() const override { return tag_; }
  void SetView(ViewId id) override { viewId_ = id; }
  void SetData(IXMLDOMNode*) override {}
  ControlState GetState() const override { return state_; }
  bool IsEditable() const override;
  void SetIcon(HWND window, HICON icon) override;

  SIZE GetSize() const override;
  POINT GetPosition() const override;
  void MoveTo(int x, int y) override;
  int GetGroupType() const override { return groupType_; }
  bool IsNewRow() const override { return newRow_; }
  void SetNewRow(bool newRow) override { newRow_ = newRow; }
  int GetColumn() const override { return column_; }
  void SetColumn(int column) override { column_ = column; }

  void SetTag(const _bstr_t& tag) { tag_ = tag; }
  void SetGroupType(int groupType) { groupType_ = groupType; }

  // These size the windows that Create is going to make.
  void SetFieldWidth(int width) { fieldSize_.cx = width; }
  void SetFieldHeight(int height) { fieldSize_.cy = height; }
  void SetLabelLines(int lines);

  // Around all the windows, hidden ones included, in the view's client area.
  RECT GetBoundingRect() const;
  void Show(bool visible);

 protected:
  CFdtControlBase(const ControlSite& site, SIZE fieldSize);

  // The control's children of the view's window. One that does not exist is null.
  virtual std::vector<HWND> GetWindows() const = 0;

  // Makes a visible child of the view's window, in the stock font.
  void CreateChild(ui::Window& window, const wchar_t* baseClass, const RECT& bounds, DWORD style,
                   DWORD extendedStyle = 0) const;

  // Does nothing without a controller. The handler may close or rebuild the view, so the control
  // may be gone when this returns.
  void Raise(const CUIEventBase& event) const;

  void ReadModified(IXMLDOMNode* data);
  void ReadAvailable(IXMLDOMNode* data);
  void ReadRefreshing(IXMLDOMNode* data);
  void ReadSemanticError(IXMLDOMNode* data, const wchar_t* path = L"./@semanticError");
  // These two raise a conversion error for anything but a flag. Each applies what it has read.
  void ReadEnabled(IXMLDOMNode* data);
  void ReadVisible(IXMLDOMNode* data);
  // A missing attribute leaves the window as it is.
  void ReadTooltip(IXMLDOMNode* data, HWND window) const;
  static void ReadLabel(IXMLDOMNode* data, HWND window);
  static void ReadUnit(IXMLDOMNode* data, HWND window);

  // The empty text removes the tooltip.
  void SetTooltip(HWND window, const _bstr_t& text) const;
  int MeasureTextWidth(com::TextView text, HFONT font) const;
  int MeasureTextHeight(com::TextView text, HFONT font) const;
  // May be null.
  ITextResource* GetTexts() const;
  _bstr_t GetStateText(ControlState state) const;
  // Tells the view when the state is a new one.
  void SetState(ControlState state);

  const ControlSite site_;
  ViewId viewId_ = 0;
  SIZE labelSize_;
  SIZE fieldSize_;
  std::optional<_bstr_t> semanticError_;
  bool modified_ = false;
  bool available_ = true;
  bool refreshing_ = false;

 private:
  _bstr_t tag_ = L"";
  int groupType_ = 0;
  bool newRow_ = true;
  int column_ = 0;
  bool enabled_ = true;
  ControlState state_ = ControlState::Normal;
};
