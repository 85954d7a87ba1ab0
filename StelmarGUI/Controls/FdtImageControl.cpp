#include "StelmarGUI/Controls/FdtImageControl.h"

#include "StelmarGUI/Interfaces/UIEventsImpl.h"
#include "StelmarGUI/Support/Bitmaps.h"
#include "StelmarGUI/Support/Conversions.h"
#include "StelmarGUI/Support/TextUtilities.h"
#include "StelmarGUI/Support/XmlUtilities.h"

namespace {

constexpr LONG kLongestSide = 4096;

}  // namespace

void CFdtImageControl::Create() {
  if (LoadPicture()) {
    CreateField(WC_STATICW, SS_NOTIFY | SS_BITMAP);
    Send(STM_SETIMAGE, IMAGE_BITMAP, bitmap_.get());
  }
}

void CFdtImageControl::SetData(IXMLDOMNode* data) {
  com::Attempt([&] { ShowData(data); });
}

void CFdtImageControl::ShowData(IXMLDOMNode* data) {
  ReadEnabled(data);
  SetSize(ParseInt32(GetXmlAttribute(data, L"./@width", L"0")),
          ParseInt32(GetXmlAttribute(data, L"./@height", L"0")));
  if (const auto path = FindXmlAttribute(data, L"./@imagePath")) {
    SetImagePath(*path);
  } else {
    SetResourceId(ParseInt32(GetXmlAttribute(data, L"./@resourceId")));
  }
  LoadPicture();
}

void CFdtImageControl::SetImagePath(const _bstr_t& path) {
  const bool relative = !com::IsEmpty(path) && !ContainsText(path, L":");
  imagePath_ = relative ? JoinPath(GetModuleFolder(com::ThisModule()), path, L"\\") : path;
}

void CFdtImageControl::SetResourceId(UINT id) {
  resourceId_ = id;
  imagePath_ = L"";
}

void CFdtImageControl::SetSize(int width, int height) {
  fieldSize_ = width == 0 || height == 0 ? SIZE{} : SIZE{width, height};
}

bool CFdtImageControl::LoadPicture() {
  // Stretching to an absurd size would take gigabytes of the frame's memory, and minutes.
  const auto fits = [](LONG side) { return side >= -kLongestSide && side <= kLongestSide; };
  if (!fits(fieldSize_.cx) || !fits(fieldSize_.cy)) {
    return false;
  }
  const UINT flags = LR_CREATEDIBSECTION | (fieldSize_.cx == 0 ? LR_DEFAULTSIZE : 0);
  ui::UniqueBitmap picture = com::IsEmpty(imagePath_)
                                 ? LoadBitmapResource(resourceId_, fieldSize_, flags)
                                 : LoadBitmapFile(imagePath_, fieldSize_, flags);
  if (!picture) {
    return false;
  }
  Send(STM_SETIMAGE, IMAGE_BITMAP, picture.get());
  bitmap_ = std::move(picture);
  return true;
}

ui::Result CFdtImageControl::OnMessage(const ui::Message& message) {
  if (message.id != WM_LBUTTONUP || !site_.controller || actionId_ == kNoAction) {
    return {};
  }
  Raise(CActionEventImpl(actionId_));
  return 0;
}
