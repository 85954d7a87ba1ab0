// The base of a member that implements some of the interfaces of the COM object that holds it.
#pragma once

#include <algorithm>
#include <functional>

#include "platform/com/Object.h"

namespace ui {

template <class... Interfaces>
class ControlFacet : public Interfaces... {
 public:
  explicit ControlFacet(com::ObjectBase& owner) : owner_(owner) {}

  STDMETHODIMP QueryInterface(REFIID id, void** result) noexcept final {
    return GetOwner()->QueryInterface(id, result);
  }
  STDMETHODIMP_(ULONG) AddRef() noexcept final { return GetOwner()->AddRef(); }
  STDMETHODIMP_(ULONG) Release() noexcept final { return GetOwner()->Release(); }

 protected:
  IUnknown* GetOwner() const { return owner_.GetUnknown(); }

  // For FindInterface: the interface when the id is its own or one of the listed bases'.
  template <class Interface, class... ItsBases>
  IUnknown* Offer(REFIID id) {
    const bool matches = ((id == __uuidof(Interface)) || ... || (id == __uuidof(ItsBases)));
    return matches ? static_cast<Interface*>(this) : nullptr;
  }

  static IUnknown* FirstOf(std::initializer_list<IUnknown*> offers) {
    const auto found = std::ranges::find_if(offers, std::identity());
    return found == offers.end() ? nullptr : *found;
  }

 private:
  com::ObjectBase& owner_;
};

// Fills an out-parameter, or answers E_POINTER.
template <class T, class Value>
HRESULT Answer(T* result, const Value& value, HRESULT status = S_OK) noexcept {
  if (!result) {
    return E_POINTER;
  }
  *result = value;
  return status;
}

// The same with a new reference.
template <class T>
HRESULT Answer(T** result, const com::Ptr<T>& object) noexcept {
  return result ? Answer(result, com::Ptr<T>(object).Detach(), S_OK) : E_POINTER;
}

}  // namespace ui
