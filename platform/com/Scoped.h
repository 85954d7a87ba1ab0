// Owners for the resources of Windows that are not COM references.
#pragma once

#include <windows.h>

#include <objbase.h>

#include <memory>
#include <type_traits>
#include <utility>

namespace com {

template <auto Close>
struct Closer {
  void operator()(auto handle) const noexcept { Close(handle); }
};

// Owns a handle whose empty value is null.
template <class HandleType, auto Close>
using Unique = std::unique_ptr<std::remove_pointer_t<HandleType>, Closer<Close>>;

using UniqueHandle = Unique<HANDLE, CloseHandle>;
using UniqueKey = Unique<HKEY, RegCloseKey>;
using UniqueLibrary = Unique<HMODULE, FreeLibrary>;
using UniqueTaskText = Unique<wchar_t*, CoTaskMemFree>;

// Lets a function fill a Unique through an out-parameter: RegOpenKeyExW(..., Out(key)).
template <class Owner>
class Out {
 public:
  explicit Out(Owner& owner) : owner_(owner) {}
  Out(const Out&) = delete;
  ~Out() { owner_.reset(value_); }
  operator typename Owner::pointer *() { return &value_; }

 private:
  Owner& owner_;
  typename Owner::pointer value_ = nullptr;
};

// Runs an action, which must not throw, when the scope is left in any way.
template <class Action>
class [[nodiscard]] ScopeExit {
 public:
  explicit ScopeExit(Action action) : action_(std::move(action)) {}
  ScopeExit(const ScopeExit&) = delete;
  ~ScopeExit() {
    if (armed_) {
      action_();
    }
  }
  void Dismiss() { armed_ = false; }

 private:
  Action action_;
  bool armed_ = true;
};

// Keeps the calling thread in a single-threaded apartment.
class Apartment {
 public:
  Apartment() : entered_(SUCCEEDED(CoInitialize(nullptr))) {}
  Apartment(const Apartment&) = delete;
  ~Apartment() {
    if (entered_) {
      CoUninitialize();
    }
  }

 private:
  const bool entered_;
};

// A static object that is never destroyed. Whatever holds COM references needs this: static
// destructors run under the loader lock, where a call into COM can deadlock or crash.
template <class T>
class NeverDestroyed {
 public:
  template <class... Arguments>
  explicit NeverDestroyed(Arguments&&... arguments)
      : value_(std::forward<Arguments>(arguments)...) {}
  ~NeverDestroyed() {}

  T& operator*() { return value_; }
  T* operator->() { return &value_; }

 private:
  union {
    T value_;
  };
};

}  // namespace com
