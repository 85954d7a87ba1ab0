// A value that is edited as one line of text. The state icon follows every keystroke; the text is
// sent on Enter and when the field loses the focus.
#pragma once

#include "StelmarGUI/Controls/ValidatedControl.h"

class CFdtTextControl : public CValidatedControl, protected ui::Window {
 public:
  static constexpr wchar_t kTypeName[] = L"FdtTextControl";

  explicit CFdtTextControl(const ControlSite& site) : CValidatedControl(site, {150, 24}) {}

  void Create() override;
  _bstr_t GetTypeName() const override { return kTypeName; }
  // Stops without a word at the first attribute that cannot be read.
  void SetData(IXMLDOMNode* data) override;

  // Cuts a longer text. A negative length changes nothing.
  void SetMaxLength(int length);
  // Lets Create widen the field until the longest text fits.
  void SetAutoSize(bool autoSize) { autoSize_ = autoSize; }

  bool IsModified() const { return modified_; }
  void Validate() { UpdateStateIcon(); }

  // Sends the text, valid or not, if the user has changed it. The control may be gone afterwards.
  void CommitChanges();

 protected:
  ui::Result OnMessage(const ui::Message& message) override;

 private:
  ui::Result OnReflected(const ui::Message& message) override;
  std::vector<HWND> GetFields() const override { return {Handle()}; }
  void EnableFields(bool enable) override { Send(EM_SETREADONLY, !enable); }
  _variant_t GetValue() const override;

  void ShowData(IXMLDOMNode* data);
  void OnKeyUp(WPARAM key);
  void OnKillFocus();
  void OnChange();
  ui::Result OnEditCommand(WORD command);

  int maxLength_ = -1;
  bool autoSize_ = false;
};
