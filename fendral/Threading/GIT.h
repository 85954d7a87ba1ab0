// The COM global interface table, through which an interface goes from one thread to another.
#pragma once

#include <windows.h>

#include <atomic>

#include "platform/com/Ptr.h"

class CGIT {
 public:
  static CGIT* GetInstance();

  // Answers a cookie, or raises RegisterInterfaceFailed.
  DWORD RegisterInterface(IUnknown* object, REFIID id);
  // The interface for the calling thread; null for a cookie that is 0 or that the table refuses.
  com::Ptr<IUnknown> GetInterface(DWORD cookie, REFIID id);
  void RevokeInterface(DWORD cookie) noexcept;
};

inline CGIT* GetGIT() { return CGIT::GetInstance(); }

// Owns an entry of the table. Any thread may fetch it, also while another replaces it.
template <class Interface>
class ParkedInterface {
 public:
  ParkedInterface() = default;
  explicit ParkedInterface(Interface* object) { Reset(object); }
  ParkedInterface(const ParkedInterface&) = delete;
  ParkedInterface& operator=(const ParkedInterface&) = delete;
  ~ParkedInterface() { GetGIT()->RevokeInterface(cookie_); }

  // Revokes the entry, then parks the object if there is one.
  void Reset(Interface* object = nullptr) {
    GetGIT()->RevokeInterface(cookie_.exchange(0));
    if (object) {
      cookie_ = GetGIT()->RegisterInterface(object, __uuidof(Interface));
    }
  }

  // The interface for the calling thread, or null.
  com::Ptr<Interface> Get() const {
    return static_cast<Interface*>(GetGIT()->GetInterface(cookie_, __uuidof(Interface)).Get());
  }

  DWORD GetCookie() const { return cookie_; }

 private:
  std::atomic<DWORD> cookie_ = 0;
};
