/*
 * Serves one COM class from a DLL and registers it. GetClassObject hands out the built-in factory,
 * which passes each creation on to the function given to the constructor. Registration and removal
 * build the same registrar, run the scripts from the module's resources through it and handle the
 * type library. Public methods that can fail do their work inside Guard, so helpers may throw and
 * the COM caller still gets a result code.
 */
#include "platform/com/Module.h"

#include <atomic>
#include <mutex>

#include "platform/com/Paths.h"
#include "platform/com/Ptr.h"
#include "platform/com/Scoped.h"

namespace com {
namespace {

// One count for all Module objects in the DLL. It is atomic so that threads can lock and unlock at
// the same time and each still gets its own new value.
std::atomic<long> lockCount = 0;

_bstr_t LoadScript(int id) {
  const HRSRC resource = FindResourceW(ThisModule(), MAKEINTRESOURCEW(id), L"REGISTRY");
  Check(resource ? S_OK : HRESULT_FROM_WIN32(ERROR_RESOURCE_NAME_NOT_FOUND));
  const void* bytes = LockResource(LoadResource(ThisModule(), resource));
  // The resource is not null-terminated, so its length has to come from SizeofResource. Its memory
  // belongs to the loaded module and is not freed.
  return Widen({static_cast<const char*>(bytes), SizeofResource(ThisModule(), resource)});
}

Ptr<ITypeLib> LoadOwnTypeLibrary() {
  Ptr<ITypeLib> library;
  // A path without a resource number selects the first TYPELIB resource. REGKIND_NONE keeps
  // loading free of registry changes, which matters when this is called for removal.
  Check(LoadTypeLibEx(GetModulePath(ThisModule()), REGKIND_NONE, library.Put()));
  return library;
}

void UnregisterOwnTypeLibrary() {
  const Ptr<ITypeLib> library = LoadOwnTypeLibrary();
  TLIBATTR* attributes = nullptr;
  Check(library->GetLibAttr(&attributes));
  // Copied before the release, after which the pointer must not be used.
  const TLIBATTR own = *attributes;
  library->ReleaseTLibAttr(attributes);

  _bstr_t path;
  // Asking first makes removal of a library that is not registered, as on a second run, do nothing
  // instead of failing.
  if (SUCCEEDED(QueryPathOfRegTypeLib(own.guid, own.wMajorVerNum, own.wMinorVerNum, own.lcid,
                                      path.GetAddress()))) {
    Check(UnRegisterTypeLib(own.guid, own.wMajorVerNum, own.wMinorVerNum, own.lcid, own.syskind));
  }
}

// What is registered must not depend on the language of whoever installs it.
auto UseSystemLocale() {
  const LCID previous = GetThreadLocale();
  SetThreadLocale(LOCALE_SYSTEM_DEFAULT);
  // The caller must keep the result in a named variable; a discarded one would restore the
  // previous locale at once.
  return ScopeExit([previous] { SetThreadLocale(previous); });
}

}  // namespace

Module::Module(REFCLSID classId, Creator creator, std::vector<int> scripts,
               std::optional<int> appIdScript)
    : classId_(classId),
      scripts_(std::move(scripts)),
      appIdScript_(appIdScript),
      factory_(creator) {}

long Module::Lock() { return ++lockCount; }

long Module::Unlock() { return --lockCount; }

long Module::GetLockCount() { return lockCount; }

HRESULT Module::GetGITPtr(IGlobalInterfaceTable** table) noexcept {
  static std::mutex mutex;
  static NeverDestroyed<Ptr<IGlobalInterfaceTable>> kept;
  return Guard([&] {
    *Require(table) = nullptr;
    const std::lock_guard lock(mutex);
    // The lock covers both the check and the creation, so two first callers cannot create it
    // twice. After a failure the pointer is still empty and the next call tries again.
    if (!*kept) {
      Check(CoCreateInstance(CLSID_StdGlobalInterfaceTable, nullptr, CLSCTX_INPROC_SERVER,
                             IID_IGlobalInterfaceTable, kept->PutVoid()));
    }
    *table = Ptr<IGlobalInterfaceTable>(*kept).Detach();
  });
}

HRESULT Module::GetClassObject(REFCLSID classId, REFIID id, void** object) noexcept {
  return Guard([&] {
    *Require(object) = nullptr;
    return classId == classId_ ? factory_.QueryInterface(id, object) : CLASS_E_CLASSNOTAVAILABLE;
  });
}

HRESULT Module::RegisterServer() const noexcept {
  return Guard([&] {
    const auto locale = UseSystemLocale();
    const Registrar registrar = MakeRegistrar();
    if (appIdScript_) {
      registrar.Register(LoadScript(*appIdScript_));
    }
    // The first failing script ends the registration, and nothing here takes back the steps
    // already done.
    for (const int script : scripts_) {
      registrar.Register(LoadScript(script));
    }
    Check(RegisterTypeLib(LoadOwnTypeLibrary(), GetModulePath(ThisModule()), nullptr));
  });
}

HRESULT Module::UnregisterServer() const noexcept {
  return Guard([&] {
    const auto locale = UseSystemLocale();
    const Registrar registrar = MakeRegistrar();
    for (auto script = scripts_.rbegin(); script != scripts_.rend(); ++script) {
      registrar.Unregister(LoadScript(*script));
    }
    UnregisterOwnTypeLibrary();
    if (appIdScript_) {
      registrar.Unregister(LoadScript(*appIdScript_));
    }
  });
}

void Module::AddCommonRGSReplacements(Registrar& registrar) const {
  // Not a GUID, but installations know the libraries by this text.
  registrar.AddReplacement(L"APPID", L"{[APPID_RESOURCEID_UUID]}");
}

Registrar Module::MakeRegistrar() const {
  const _bstr_t path = GetModulePath(ThisModule());
  // Without a path the scripts would write an entry that leads to no server, so this stops before
  // any script runs.
  Check(IsEmpty(path) ? HRESULT_FROM_WIN32(ERROR_FILENAME_EXCED_RANGE) : S_OK);
  Registrar registrar;
  registrar.AddReplacement(L"MODULE", path);
  // Registration and removal both come through here, so an override's replacements apply to both.
  AddCommonRGSReplacements(registrar);
  return registrar;
}

HRESULT Module::ClassFactory::QueryInterface(REFIID id, void** object) noexcept {
  return Guard([&] {
    *Require(object) = id == IID_IUnknown || id == IID_IClassFactory ? this : nullptr;
    return *object ? S_OK : E_NOINTERFACE;
  });
}

HRESULT Module::ClassFactory::CreateInstance(IUnknown* outer, REFIID id, void** object) noexcept {
  return Guard([&] {
    *Require(object) = nullptr;
    // The outer object is passed on unchecked, so accepting or refusing aggregation is up to the
    // creator.
    return creator_(outer, id, object);
  });
}

HRESULT Module::ClassFactory::LockServer(BOOL lock) noexcept {
  // A client's lock enters the same count as live objects, so each TRUE needs a later FALSE to
  // balance it.
  lock ? Lock() : Unlock();
  return S_OK;
}

}  // namespace com
