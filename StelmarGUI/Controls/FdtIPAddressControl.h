// An IPv4 address in four fields. It is sent as text when the focus leaves all of them.
#pragma once

#include "StelmarGUI/Controls/LabelledControl.h"
#include "platform/ui/Gdi.h"

class CFdtIPAddressControl final : public CLabelledControl, private ui::Window {
 public:
  static constexpr wchar_t kTypeName[] = L"FdtIPAddressControl";

  explicit CFdtIPAddressControl(const ControlSite& site) : CLabelledControl(site, {150, 24}) {}

  void Create() override;
  _bstr_t GetTypeName() const override { return kTypeName; }
  void SetData(IXMLDOMNode* data) override;

  // A blank field counts as 0.
  _bstr_t GetAddressText() const;
  // Anything but four numbers from 0 to 255 shows as 0.0.0.0.
  void SetAddressText(const _bstr_t& text);
  bool IsChanged() const;

  // The control may be gone afterwards.
  void CommitChanges();

 private:
  static constexpr wchar_t kNoAddress[] = L"0.0.0.0";

  ui::Result OnMessage(const ui::Message& message) override;
  std::vector<HWND> GetFields() const override { return {Handle()}; }

  // As it was last received or sent.
  _bstr_t committedAddress_ = kNoAddress;
  ui::UniqueFont abandonedFont_;
};
