#include "platform/com/Object.h"

#include "platform/com/Module.h"

namespace com {

ObjectBase::ObjectBase() { Module::Lock(); }

ObjectBase::~ObjectBase() { Module::Unlock(); }

Ptr<IUnknown> ObjectBase::Activate(IUnknown* outer) {
  if (outer) {
    outer_ = outer;
  }
  Ptr<IUnknown> first = &inner_;
  Check(FinalConstruct());
  return first;
}

HRESULT ObjectBase::Inner::QueryInterface(REFIID id, void** result) noexcept {
  if (!result) {
    return E_POINTER;
  }
  Ptr<IUnknown> found = id == IID_IUnknown ? this : object_.FindInterface(id);
  *result = found.Detach();
  return *result ? S_OK : E_NOINTERFACE;
}

ULONG ObjectBase::Inner::AddRef() noexcept { return ++count_; }

ULONG ObjectBase::Inner::Release() noexcept {
  const ULONG remaining = --count_;
  if (remaining == 0) {
    // References that come and go during the destruction must not start a second one.
    count_ = MAXLONG;
    Attempt([&] { object_.FinalRelease(); });
    delete &object_;
  }
  return remaining;
}

}  // namespace com
