// The edit model of the controller's parameter view: it reads the layout and the data set from the
// DTM as items, and writes edits and the apply and cancel actions back as items.
#pragma once

#include "StelmarGUI/Controller/EditModelBase.h"

class CEditModel final : public CEditModelBase {
 public:
  void InitializeUI() override;
  void OnUpdateUI(UpdateType type, const _bstr_t& text) override;

  bool OnActionEvent(const CActionEvent& event) override;
  bool OnViewActivatedEvent(const CViewActivatedEvent& event) override;
  bool OnTextDataSetEvent(const CTextDataSetEvent& event) override;

 private:
  // Raises a COM error for a failed read and without services.
  _variant_t GetItem(const _bstr_t& name) const;
  // Answers whether the DTM took the value.
  bool SetItem(const _bstr_t& name, const _variant_t& value) const;
  HRESULT CloseRequest() const;

  void FillAreas();
  void LoadLayoutDescription();
  void LoadCompleteDataSet();
  void SendDataSetToActiveView();
  bool ApplyChanges();
  HRESULT CancelChanges();

  _bstr_t completeDataSet_;
};
