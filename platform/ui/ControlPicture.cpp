#include "platform/ui/ControlPicture.h"

#include "platform/ui/Gdi.h"

namespace ui {
namespace {

SIZEL ToHimetric(SIZE dialogUnits) {
  constexpr int kHimetricPerInch = 2540;
  constexpr SIZE kUnitsPerCharacter = {4, 8};
  const LONG character = GetDialogBaseUnits();
  const ClientDC screen(nullptr);
  return {MulDiv(dialogUnits.cx * LOWORD(character), kHimetricPerInch,
                 kUnitsPerCharacter.cx * GetDeviceCaps(screen, LOGPIXELSX)),
          MulDiv(dialogUnits.cy * HIWORD(character), kHimetricPerInch,
                 kUnitsPerCharacter.cy * GetDeviceCaps(screen, LOGPIXELSY))};
}

}  // namespace

ControlPicture::ControlPicture(com::ObjectBase& owner, SIZE dialogUnits)
    : ControlFacet(owner), extent_(ToHimetric(dialogUnits)) {}

HRESULT ControlPicture::SetExtent(DWORD aspect, const SIZEL* extent) noexcept {
  return aspect == DVASPECT_CONTENT ? com::Guard([&] { extent_ = *com::Require(extent); })
                                    : DV_E_DVASPECT;
}

HRESULT ControlPicture::Draw(DWORD aspect, LONG, void*, DVTARGETDEVICE*, HDC, HDC context,
                             const RECTL* bounds, const RECTL*, BOOL(CALLBACK*)(ULONG_PTR),
                             ULONG_PTR) noexcept {
  if (aspect != DVASPECT_CONTENT) {
    return DV_E_DVASPECT;
  }
  if (!bounds) {
    return E_INVALIDARG;
  }
  const RECT face = {bounds->left, bounds->top, bounds->right, bounds->bottom};
  FillRect(context, &face, GetSysColorBrush(COLOR_BTNFACE));
  return S_OK;
}

HRESULT ControlPicture::SetAdvise(DWORD aspects, DWORD flags, IAdviseSink* sink) noexcept {
  adviseAspects_ = aspects;
  adviseFlags_ = flags;
  adviseSink_ = sink;
  return S_OK;
}

// The caller may leave out any of the three.
HRESULT ControlPicture::GetAdvise(DWORD* aspects, DWORD* flags, IAdviseSink** sink) noexcept {
  Answer(aspects, adviseAspects_);
  Answer(flags, adviseFlags_);
  Answer(sink, adviseSink_);
  return S_OK;
}

}  // namespace ui
