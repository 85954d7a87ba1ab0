// The entry points of a COM server, compiled into each DLL.
#include <olectl.h>

#include "platform/com/Error.h"
#include "platform/com/Module.h"
#include "platform/com/Paths.h"

extern "C" BOOL WINAPI DllMain(HINSTANCE module, DWORD reason, void*) {
  if (reason == DLL_PROCESS_ATTACH) {
    // The statically linked run time loses a TLS slot at every unload and aborts the host when
    // they run out. Staying loaded also keeps the code in place under a thread that is ending.
    com::PinModule(module);
  }
  return TRUE;
}

STDAPI DllCanUnloadNow() { return com::Module::GetLockCount() == 0 ? S_OK : S_FALSE; }

STDAPI DllGetClassObject(REFCLSID classId, REFIID id, void** object) {
  return com::Guard([&] { return com::GetModule().GetClassObject(classId, id, object); });
}

STDAPI DllRegisterServer() {
  return com::Guard([] { return com::GetModule().RegisterServer(); });
}

STDAPI DllUnregisterServer() {
  return com::Guard([] { return com::GetModule().UnregisterServer(); });
}
