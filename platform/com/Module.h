// The module object of a COM server with one creatable class: lock count, class factory and
// registration.
#pragma once

#include <windows.h>

#include <objidl.h>

#include <optional>
#include <vector>

#include "platform/com/Registrar.h"

namespace com {

class Module {
 public:
  using Creator = HRESULT (*)(IUnknown* outer, REFIID id, void** object) noexcept;

  // The scripts are the ids of REGISTRY resources, in the order of registration, and the AppID
  // script, if any, the id of one more that comes before them. Resource TYPELIB 1 is the one type
  // library that is registered after them. Removal takes the scripts in reverse order, then the
  // type library, then the AppID.
  Module(REFCLSID classId, Creator creator, std::vector<int> scripts,
         std::optional<int> appIdScript = {});
  virtual ~Module() = default;

  // Live objects and LockServer calls. Each answers the new count.
  static long Lock();
  static long Unlock();
  static long GetLockCount();

  // The process's global interface table, created on first use and kept.
  static HRESULT GetGITPtr(IGlobalInterfaceTable** table) noexcept;

  HRESULT GetClassObject(REFCLSID classId, REFIID id, void** object) noexcept;
  HRESULT RegisterServer() const noexcept;
  HRESULT UnregisterServer() const noexcept;

 protected:
  // Adds APPID. The scripts may always use MODULE.
  virtual void AddCommonRGSReplacements(Registrar& registrar) const;

 private:
  // Lives as long as the module, so a reference to it neither counts nor locks.
  class ClassFactory final : public IClassFactory {
   public:
    explicit ClassFactory(Creator creator) : creator_(creator) {}
    STDMETHODIMP QueryInterface(REFIID id, void** object) noexcept override;
    STDMETHODIMP_(ULONG) AddRef() noexcept override { return 2; }
    STDMETHODIMP_(ULONG) Release() noexcept override { return 1; }
    STDMETHODIMP CreateInstance(IUnknown* outer, REFIID id, void** object) noexcept override;
    STDMETHODIMP LockServer(BOOL lock) noexcept override;

   private:
    const Creator creator_;
  };

  Registrar MakeRegistrar() const;

  const CLSID classId_;
  const std::vector<int> scripts_;
  const std::optional<int> appIdScript_;
  ClassFactory factory_;
};

// Each DLL defines this for the entry points in server/Exports.cpp.
Module& GetModule();

}  // namespace com
