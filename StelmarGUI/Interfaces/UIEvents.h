// What the user does, as the edit model sees it. An event lives on its sender's stack for one
// dispatch and holds copies only, so a handler may destroy the view that sent it.
#pragma once

#include "StelmarGUI/Interfaces/Choice.h"
#include "StelmarGUI/Interfaces/Types.h"
#include "platform/com/Text.h"

class IUIEventCallback;

enum class EventType {
  TextDataSet = 2,
  Action = 3,
  ViewRequest = 4,
  ComboBoxSet = 6,
  BitEnumSet = 8,
  ViewActivated = 9,
  OptionSet = 12,
};

// How a toolbar's toggle button stands after the click.
enum class ToggleState { Down = 0, Up = 1, NoToggle = 2 };

class CUIEventBase {
 public:
  virtual ~CUIEventBase() = default;
  // Calls the handler for this kind of event and answers its result.
  virtual bool Dispatch(IUIEventCallback& callback) const = 0;
  EventType GetType() const { return type_; }

 protected:
  explicit CUIEventBase(EventType type) : type_(type) {}

 private:
  EventType type_;
};

class CActionEvent : public CUIEventBase {
 public:
  virtual ActionId GetActionId() const = 0;
  virtual ToggleState GetToggleState() const = 0;
  virtual void SetToggleState(ToggleState state) = 0;
  // The layout tag of a button control; empty from any other sender.
  virtual _bstr_t GetTag() const = 0;

 protected:
  CActionEvent() : CUIEventBase(EventType::Action) {}
};

// An event about a view or one of its controls.
class CViewEvent : public CUIEventBase {
 public:
  virtual ViewId GetViewId() const = 0;

 protected:
  using CUIEventBase::CUIEventBase;
};

// A view was to be activated that the controller does not have.
class CViewRequestEvent : public CViewEvent {
 protected:
  CViewRequestEvent() : CViewEvent(EventType::ViewRequest) {}
};

class CViewActivatedEvent : public CViewEvent {
 protected:
  CViewActivatedEvent() : CViewEvent(EventType::ViewActivated) {}
};

// An edit in a control.
class CControlEvent : public CViewEvent {
 public:
  virtual ControlId GetControlId() const = 0;
  virtual _bstr_t GetTag() const = 0;

 protected:
  using CViewEvent::CViewEvent;
};

class CTextDataSetEvent : public CControlEvent {
 public:
  virtual _bstr_t GetText() const = 0;
  // The result of the control's own validation.
  virtual bool IsValid() const = 0;

 protected:
  CTextDataSetEvent() : CControlEvent(EventType::TextDataSet) {}
};

class CComboBoxSetEvent : public CControlEvent {
 public:
  virtual const CChoice& GetChoice() const = 0;
  virtual int GetSelectedIndex() const = 0;

 protected:
  CComboBoxSetEvent() : CControlEvent(EventType::ComboBoxSet) {}
};

class CBitEnumSetEvent : public CControlEvent {
 public:
  virtual std::int32_t GetValue() const = 0;
  virtual bool IsValid() const = 0;

 protected:
  CBitEnumSetEvent() : CControlEvent(EventType::BitEnumSet) {}
};

class COptionSetEvent : public CControlEvent {
 public:
  virtual const CChoice& GetChoice() const = 0;

 protected:
  COptionSetEvent() : CControlEvent(EventType::OptionSet) {}
};

// Each handler answers whether it handled the event.
class IUIEventCallback {
 public:
  virtual ~IUIEventCallback() = default;
  virtual bool OnActionEvent(const CActionEvent& event) = 0;
  virtual bool OnViewActivatedEvent(const CViewActivatedEvent& event) = 0;
  virtual bool OnViewRequestEvent(const CViewRequestEvent& event) = 0;
  virtual bool OnBitEnumSetEvent(const CBitEnumSetEvent& event) = 0;
  virtual bool OnComboBoxSetEvent(const CComboBoxSetEvent& event) = 0;
  virtual bool OnTextDataSetEvent(const CTextDataSetEvent& event) = 0;
  virtual bool OnOptionSetEvent(const COptionSetEvent& event) = 0;
};
