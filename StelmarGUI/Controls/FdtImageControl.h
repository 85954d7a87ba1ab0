// A bitmap from a file or from this library's resources, which may raise an action when clicked.
#pragma once

#include "StelmarGUI/Controls/PlainControl.h"
#include "platform/ui/Gdi.h"

class CFdtImageControl final : public CPlainControl {
 public:
  static constexpr wchar_t kTypeName[] = L"FdtImageControl";

  explicit CFdtImageControl(const ControlSite& site) : CPlainControl(site, {}) {}

  // Makes no window when the picture cannot be loaded.
  void Create() override;
  _bstr_t GetTypeName() const override { return kTypeName; }
  // Keeps the old picture, without a word, when the data or the new picture cannot be read.
  void SetData(IXMLDOMNode* data) override;

  // A path without a colon starts at this library's folder. The empty one selects the resource.
  void SetImagePath(const _bstr_t& path);
  void SetResourceId(UINT id);
  // The picture is stretched to the size, unless either side is 0.
  void SetSize(int width, int height);
  void SetActionId(ActionId id) { actionId_ = id; }

  // The window, if there is one, shows the new picture and takes its size.
  bool LoadPicture();
  bool HasPicture() const { return bitmap_ != nullptr; }

 private:
  ui::Result OnMessage(const ui::Message& message) override;
  void ShowData(IXMLDOMNode* data);

  _bstr_t imagePath_;
  UINT resourceId_ = 0;
  ActionId actionId_ = kNoAction;
  ui::UniqueBitmap bitmap_;
};
