#include "StelmarGUI/Views/ViewTooltip.h"

#include "StelmarGUI/Support/Conversions.h"
#include "StelmarGUI/Support/Registry.h"
#include "StelmarGUI/Support/TextUtilities.h"
#include "platform/com/Error.h"

namespace {

constexpr int kMaxTipWidth = 300;
constexpr std::uint32_t kFirstBrowserWithBalloons = 5;

// The common controls were shipped with the web browser, so its version tells what they can do.
bool HasBalloons() {
  std::uint32_t major = 0;
  com::Attempt([&] {
    const _bstr_t version = ReadRegistryString(
        HKEY_LOCAL_MACHINE, L"SOFTWARE\\Microsoft\\Internet Explorer", L"Version");
    major = ParseUInt32(TextBeforeAny(version, L"."));
  });
  return major >= kFirstBrowserWithBalloons;
}

TTTOOLINFOW DescribeTool(HWND window, const wchar_t* text) {
  TTTOOLINFOW tool = {};
  // A frame without a manifest has version 5 of the common controls, which refuses the full size.
  tool.cbSize = TTTOOLINFOW_V2_SIZE;
  tool.uFlags = TTF_IDISHWND;
  tool.hwnd = GetParent(window);
  tool.uId = reinterpret_cast<UINT_PTR>(window);
  tool.lpszText = const_cast<wchar_t*>(text);
  return tool;
}

}  // namespace

void CViewTooltip::Create(HWND view) {
  if (Handle()) {
    return;
  }
  CreateHandle({.baseClass = TOOLTIPS_CLASSW,
                .parent = view,
                .style = WS_POPUP | TTS_NOPREFIX | (HasBalloons() ? TTS_BALLOON : 0)});
  Send(TTM_ACTIVATE, TRUE);
  Send(TTM_SETMAXTIPWIDTH, 0, kMaxTipWidth);
}

void CViewTooltip::Add(HWND window, const _bstr_t& text) {
  if (IsWindow(window)) {
    const TTTOOLINFOW tool = DescribeTool(window, com::CStr(text));
    Send(TTM_DELTOOLW, 0, &tool);
    Send(TTM_ADDTOOLW, 0, &tool);
  }
}

// Emptying the text first closes a tip that is showing.
void CViewTooltip::Remove(HWND window) {
  if (IsWindow(window)) {
    const TTTOOLINFOW tool = DescribeTool(window, L"");
    Send(TTM_UPDATETIPTEXTW, 0, &tool);
    Send(TTM_DELTOOLW, 0, &tool);
  }
}
