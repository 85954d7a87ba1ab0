#include "platform/ui/Dialog.h"

#include "platform/com/Error.h"
#include "platform/com/Paths.h"

namespace ui {

void Dialog::CreateFromTemplate(int templateId, HWND parent) {
  DestroyHandle();
  CreateDialogParamW(com::ThisModule(), MAKEINTRESOURCEW(templateId), parent, StartDialog,
                     reinterpret_cast<LPARAM>(this));
  com::Check(Handle() ? S_OK : E_FAIL);
}

// Attaches the object and repeats WM_INITDIALOG for it. The repetition carries no object, so it
// ends here when the object leaves it unhandled.
INT_PTR Dialog::StartDialog(HWND window, UINT id, WPARAM wParam, LPARAM lParam) noexcept {
  if (id != WM_INITDIALOG || !lParam) {
    return FALSE;
  }
  if (!com::Attempt([&] { reinterpret_cast<Dialog*>(lParam)->Subclass(window); })) {
    DestroyWindow(window);
    return FALSE;
  }
  return SendMessageW(window, id, wParam, 0);
}

}  // namespace ui
