// The events as their senders build them.
#pragma once

#include "StelmarGUI/Interfaces/UIEvents.h"

// An Event that calls back the given Handler.
template <class Event, bool (IUIEventCallback::*Handler)(const Event&)>
class CEventImpl : public Event {
 public:
  bool Dispatch(IUIEventCallback& callback) const override { return (callback.*Handler)(*this); }
};

template <class Event, auto Handler>
class CViewEventImpl : public CEventImpl<Event, Handler> {
 public:
  explicit CViewEventImpl(ViewId viewId) : viewId_(viewId) {}
  ViewId GetViewId() const override { return viewId_; }

 private:
  ViewId viewId_;
};

template <class Event, auto Handler>
class CControlEventImpl : public CViewEventImpl<Event, Handler> {
 public:
  CControlEventImpl(ViewId viewId, ControlId controlId, const _bstr_t& tag)
      : CViewEventImpl<Event, Handler>(viewId), controlId_(controlId), tag_(tag) {}
  ControlId GetControlId() const override { return controlId_; }
  _bstr_t GetTag() const override { return tag_; }

 private:
  ControlId controlId_;
  _bstr_t tag_;
};

using CViewRequestEventImpl =
    CViewEventImpl<CViewRequestEvent, &IUIEventCallback::OnViewRequestEvent>;
using CViewActivatedEventImpl =
    CViewEventImpl<CViewActivatedEvent, &IUIEventCallback::OnViewActivatedEvent>;

class CActionEventImpl final : public CEventImpl<CActionEvent, &IUIEventCallback::OnActionEvent> {
 public:
  explicit CActionEventImpl(ActionId actionId) : actionId_(actionId) {}
  ActionId GetActionId() const override { return actionId_; }
  ToggleState GetToggleState() const override { return toggleState_; }
  void SetToggleState(ToggleState state) override { toggleState_ = state; }
  _bstr_t GetTag() const override { return tag_; }
  void SetTag(const _bstr_t& tag) { tag_ = tag; }

 private:
  ActionId actionId_;
  ToggleState toggleState_ = ToggleState::NoToggle;
  _bstr_t tag_;
};

class CTextDataSetEventImpl final
    : public CControlEventImpl<CTextDataSetEvent, &IUIEventCallback::OnTextDataSetEvent> {
 public:
  CTextDataSetEventImpl(ViewId viewId, ControlId controlId, const _bstr_t& tag, const _bstr_t& text,
                        bool valid)
      : CControlEventImpl(viewId, controlId, tag), text_(text), valid_(valid) {}
  _bstr_t GetText() const override { return text_; }
  bool IsValid() const override { return valid_; }

 private:
  _bstr_t text_;
  bool valid_;
};

class CComboBoxSetEventImpl final
    : public CControlEventImpl<CComboBoxSetEvent, &IUIEventCallback::OnComboBoxSetEvent> {
 public:
  CComboBoxSetEventImpl(ViewId viewId, ControlId controlId, const _bstr_t& tag,
                        const CChoice& choice, int selectedIndex)
      : CControlEventImpl(viewId, controlId, tag), choice_(choice), selectedIndex_(selectedIndex) {}
  const CChoice& GetChoice() const override { return choice_; }
  int GetSelectedIndex() const override { return selectedIndex_; }

 private:
  CChoice choice_;
  int selectedIndex_;
};

class CBitEnumSetEventImpl final
    : public CControlEventImpl<CBitEnumSetEvent, &IUIEventCallback::OnBitEnumSetEvent> {
 public:
  CBitEnumSetEventImpl(ViewId viewId, ControlId controlId, const _bstr_t& tag, std::int32_t value,
                       bool valid)
      : CControlEventImpl(viewId, controlId, tag), value_(value), valid_(valid) {}
  std::int32_t GetValue() const override { return value_; }
  bool IsValid() const override { return valid_; }

 private:
  std::int32_t value_;
  bool valid_;
};

class COptionSetEventImpl final
    : public CControlEventImpl<COptionSetEvent, &IUIEventCallback::OnOptionSetEvent> {
 public:
  COptionSetEventImpl(ViewId viewId, ControlId controlId, const _bstr_t& tag, const CChoice& choice)
      : CControlEventImpl(viewId, controlId, tag), choice_(choice) {}
  const CChoice& GetChoice() const override { return choice_; }

 private:
  CChoice choice_;
};
