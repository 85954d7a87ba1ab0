// A control that edits a value: a label, a state icon, one or more fields below each other, and for
// some kinds a unit.
#pragma once

#include "StelmarGUI/Controls/FdtControlBase.h"
#include "StelmarGUI/Interfaces/Icon.h"
#include "StelmarGUI/Support/AutoFlag.h"

// Keeps the changes that a control makes to its own windows from being taken for the user's.
using CBlockEvents = CAutoFlag;

class CLabelledControl : public CFdtControlBase {
 public:
  void SetLabel(const _bstr_t& label) override;
  void RefreshEditable() override;
  void SetUnitText(const _bstr_t& unit);

  // Disables or enables the fields. No data and no user level undoes the disabling.
  void SetReadOnlyByLayout(bool readOnly);

  // Shows the first state that applies: not available, refreshing, in error, modified, normal.
  void UpdateStateIcon();

 protected:
  using CFdtControlBase::CFdtControlBase;

  virtual std::vector<HWND> GetFields() const = 0;
  virtual void EnableFields(bool enable);
  // What is wrong with the value, if anything.
  virtual std::optional<_bstr_t> FindError() { return semanticError_; }
  std::vector<HWND> GetWindows() const final;

  void CreateLabelAndIcon();
  void CreateUnit();
  RECT GetFieldBounds(int row = 0) const;

  // The label window's text and tooltip.
  void ReadLabelAndTooltip(IXMLDOMNode* data) const;

  bool CanRaiseEvents() const { return site_.controller && !eventsBlocked_; }

  // Runs work that may raise an event, and then shows the state if the control is still there.
  // The caller has to assume that it is not.
  void ShowStateAfter(auto&& work) {
    const std::weak_ptr<void> alive = stateIcon_.Watch();
    work();
    if (!alive.expired() && stateIcon_.Handle()) {
      UpdateStateIcon();
    }
  }

  ui::Window unit_;
  bool eventsBlocked_ = false;

 private:
  void ShowState(ControlState state, Icon icon, const _bstr_t& error = {});

  ui::Window label_;
  ui::Window stateIcon_;
  bool readOnlyByLayout_ = false;
};
