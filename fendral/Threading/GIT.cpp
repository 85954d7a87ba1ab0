#include "fendral/Threading/GIT.h"

#include "fendral/Base/BaseException.h"
#include "platform/com/Module.h"

namespace {

// Null while it cannot be created, which makes a call through it raise E_POINTER.
com::Ptr<IGlobalInterfaceTable> GetTable() noexcept {
  com::Ptr<IGlobalInterfaceTable> table;
  com::Module::GetGITPtr(table.Put());
  return table;
}

}  // namespace

CGIT* CGIT::GetInstance() {
  static CGIT instance;
  return &instance;
}

DWORD CGIT::RegisterInterface(IUnknown* object, REFIID id) {
  DWORD cookie = 0;
  if (FAILED(GetTable()->RegisterInterfaceInGlobal(object, id, &cookie))) {
    throw CBaseException("CGIT::RegisterInterface", ErrorCode::RegisterInterfaceFailed);
  }
  return cookie;
}

com::Ptr<IUnknown> CGIT::GetInterface(DWORD cookie, REFIID id) {
  void* object = nullptr;
  if (cookie == 0 || FAILED(GetTable()->GetInterfaceFromGlobal(cookie, id, &object))) {
    return nullptr;
  }
  return com::Ptr<IUnknown>::Adopt(static_cast<IUnknown*>(object));
}

void CGIT::RevokeInterface(DWORD cookie) noexcept {
  if (cookie != 0) {
    com::Attempt([&] { GetTable()->RevokeInterfaceFromGlobal(cookie); });
  }
}
