// A counted reference to a COM object, or to anything else with AddRef and Release.
#pragma once

#include <windows.h>

#include <objbase.h>

#include <concepts>
#include <utility>

#include "platform/com/Error.h"

namespace com {

template <class T>
class Ptr {
 public:
  Ptr() = default;
  Ptr(T* object) noexcept : object_(object) {
    if (object_) {
      object_->AddRef();
    }
  }
  Ptr(const Ptr& other) noexcept : Ptr(other.object_) {}
  Ptr(Ptr&& other) noexcept : object_(other.Detach()) {}
  template <std::derived_from<T> Derived>
  Ptr(const Ptr<Derived>& other) noexcept : Ptr(other.Get()) {}
  ~Ptr() { Reset(); }

  Ptr& operator=(Ptr other) noexcept {
    std::swap(object_, other.object_);
    return *this;
  }

  // Takes over a reference that the caller holds.
  static Ptr Adopt(T* object) noexcept {
    Ptr adopted;
    adopted.object_ = object;
    return adopted;
  }

  T* Get() const noexcept { return object_; }
  operator T*() const noexcept { return object_; }

  // Calling through a null reference raises E_POINTER.
  T* operator->() const { return Require(object_); }

  // Empties the reference and gives its address, to be filled as an out-parameter.
  T** Put() noexcept {
    Reset();
    return &object_;
  }
  void** PutVoid() noexcept { return reinterpret_cast<void**>(Put()); }

  // Hands the reference to the caller.
  [[nodiscard]] T* Detach() noexcept { return std::exchange(object_, nullptr); }

  void Reset() noexcept {
    if (T* object = Detach()) {
      object->Release();
    }
  }

 private:
  T* object_ = nullptr;
};

// Another interface of the object; null for a null object or when the query fails.
template <class Interface, class Source>
Ptr<Interface> TryQuery(const Source& object) noexcept {
  Ptr<Interface> result;
  if (object) {
    object->QueryInterface(__uuidof(Interface), result.PutVoid());
  }
  return result;
}

// The same, but a failure other than E_NOINTERFACE raises its COM error.
template <class Interface, class Source>
Ptr<Interface> Query(const Source& object) {
  Ptr<Interface> result;
  if (object) {
    const HRESULT status = object->QueryInterface(__uuidof(Interface), result.PutVoid());
    if (status != E_NOINTERFACE) {
      Check(status);
    }
  }
  return result;
}

// A new, running object of a registered class; null when any step fails.
template <class Interface>
Ptr<Interface> CreateInstance(REFCLSID classId) noexcept {
  Ptr<IUnknown> object;
  if (FAILED(CoCreateInstance(classId, nullptr, CLSCTX_ALL, IID_IUnknown, object.PutVoid())) ||
      FAILED(OleRun(object))) {
    return nullptr;
  }
  return TryQuery<Interface>(object);
}

}  // namespace com
