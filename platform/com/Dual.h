// The IDispatch half of a dual interface, served from type information.
#pragma once

#include <windows.h>

#include <oleauto.h>

#include "platform/com/Ptr.h"

namespace com {

// The description of an interface or class from the type libraries that this module embeds, whether
// or not they are registered. Raises a COM error when none has it.
Ptr<ITypeInfo> FindTypeInfo(REFGUID id);

template <class DualInterface>
class Dual : public DualInterface {
 public:
  using Interface = DualInterface;

  STDMETHODIMP GetTypeInfoCount(UINT* count) noexcept override {
    return Guard([&] { *Require(count) = 1; });
  }

  STDMETHODIMP GetTypeInfo(UINT index, LCID, ITypeInfo** info) noexcept override {
    return Guard([&] {
      *Require(info) = nullptr;
      Check(index == 0 ? S_OK : DISP_E_BADINDEX);
      *info = Description().Detach();
    });
  }

  STDMETHODIMP GetIDsOfNames(REFIID, LPOLESTR* names, UINT count, LCID,
                             DISPID* members) noexcept override {
    return Guard([&] { return Description()->GetIDsOfNames(names, count, members); });
  }

  STDMETHODIMP Invoke(DISPID member, REFIID, LCID, WORD flags, DISPPARAMS* arguments,
                      VARIANT* result, EXCEPINFO* exception, UINT* badArgument) noexcept override {
    return Guard([&] {
      return Description()->Invoke(static_cast<Interface*>(this), member, flags, arguments, result,
                                   exception, badArgument);
    });
  }

 private:
  static Ptr<ITypeInfo> Description() { return FindTypeInfo(__uuidof(Interface)); }
};

}  // namespace com
