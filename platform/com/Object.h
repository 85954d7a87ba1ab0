// The base of every COM object: reference count, interface table, aggregation and module lock.
#pragma once

#include <windows.h>

#include <atomic>
#include <concepts>

#include "platform/com/Ptr.h"

namespace com {

class ObjectBase {
 public:
  ObjectBase(const ObjectBase&) = delete;
  ObjectBase& operator=(const ObjectBase&) = delete;

  // The object's identity, which is the outer object's when it is aggregated. Not counted.
  IUnknown* GetUnknown() { return outer_; }

 protected:
  ObjectBase();
  virtual ~ObjectBase();

  // The interface without a new reference, or null.
  virtual IUnknown* FindInterface(REFIID id) = 0;

  // These two run while the object is whole and may hand out references to itself. FinalRelease
  // also runs after a FinalConstruct that failed.
  virtual HRESULT FinalConstruct() { return S_OK; }
  virtual void FinalRelease() {}

 private:
  template <class T, class... Arguments>
  friend Ptr<T> Make(Arguments&&... arguments);
  template <class T>
  friend HRESULT CreateObject(IUnknown* outer, REFIID id, void** object) noexcept;

  // The IUnknown that does not delegate.
  class Inner final : public IUnknown {
   public:
    explicit Inner(ObjectBase& object) : object_(object) {}
    STDMETHODIMP QueryInterface(REFIID id, void** result) noexcept override;
    STDMETHODIMP_(ULONG) AddRef() noexcept override;
    STDMETHODIMP_(ULONG) Release() noexcept override;

   private:
    ObjectBase& object_;
    std::atomic<ULONG> count_ = 0;
  };

  // Completes a new object and answers its first reference. Destroys it and throws on failure.
  Ptr<IUnknown> Activate(IUnknown* outer);

  Inner inner_{*this};
  IUnknown* outer_ = &inner_;
};

// Implements IUnknown for its bases, which are interfaces or Dual<interface>, and offers each of
// them. The first dual one also answers for IDispatch. Override FindInterface to offer an
// interface's own bases, or to withhold one.
template <class... Bases>
class Object : public Bases..., public ObjectBase {
 public:
  STDMETHODIMP QueryInterface(REFIID id, void** result) noexcept final {
    return GetUnknown()->QueryInterface(id, result);
  }
  STDMETHODIMP_(ULONG) AddRef() noexcept final { return GetUnknown()->AddRef(); }
  STDMETHODIMP_(ULONG) Release() noexcept final { return GetUnknown()->Release(); }

 protected:
  IUnknown* FindInterface(REFIID id) override {
    IUnknown* found = nullptr;
    (void)((found = Offer<Bases>(id)) || ...);
    return found;
  }

 private:
  template <class Base>
  IUnknown* Offer(REFIID id) {
    bool matches = std::derived_from<Base, IDispatch> && id == IID_IDispatch;
    if constexpr (requires { typename Base::Interface; }) {
      matches |= id == __uuidof(typename Base::Interface);
    } else {
      matches |= id == __uuidof(Base);
    }
    return matches ? static_cast<Base*>(this) : nullptr;
  }
};

// A new object. Raises the failure of its FinalConstruct.
template <class T, class... Arguments>
Ptr<T> Make(Arguments&&... arguments) {
  T* object = new T(std::forward<Arguments>(arguments)...);
  const Ptr<IUnknown> first = object->ObjectBase::Activate(nullptr);
  return object;
}

// What a class factory does: a new object, aggregated when there is an outer one.
template <class T>
HRESULT CreateObject(IUnknown* outer, REFIID id, void** object) noexcept {
  if (outer && id != IID_IUnknown) {
    return CLASS_E_NOAGGREGATION;
  }
  return Guard([&] { return (new T)->ObjectBase::Activate(outer)->QueryInterface(id, object); });
}

}  // namespace com
