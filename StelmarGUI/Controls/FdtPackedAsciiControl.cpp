#include "StelmarGUI/Controls/FdtPackedAsciiControl.h"

#include "platform/ui/WindowFunctions.h"

void CFdtPackedAsciiControl::Create() {
  CFdtTextControl::Create();
  ui::AddStyle(Handle(), ES_UPPERCASE);
}

// Small letters pass because the field turns them into capitals.
bool CFdtPackedAsciiControl::IsAllowedChar(WPARAM code) {
  return (code >= L' ' && code <= L'_') || (code >= L'a' && code <= L'z') || code == L'\b';
}

ui::Result CFdtPackedAsciiControl::OnMessage(const ui::Message& message) {
  if (message.id == WM_CHAR && !IsAllowedChar(message.wParam)) {
    return 0;
  }
  return CFdtTextControl::OnMessage(message);
}
