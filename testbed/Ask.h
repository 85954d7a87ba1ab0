// Calling a COM method whose last parameter is its result: AskFlag(dtm, &IDtm::Config, userInfo).
// The object is queried for the method's interface, and a failing HRESULT raises its COM error.
#pragma once

#include "platform/com/Ptr.h"
#include "platform/com/Text.h"

namespace testbed {

// Lets a literal stand for a BSTR.
template <class T>
decltype(auto) ToArgument(const T& value) {
  if constexpr (std::is_array_v<T> || std::is_same_v<T, const wchar_t*>) {
    return _bstr_t(value);
  } else {
    return (value);
  }
}

template <class Method, class Interface>
void Tell(const auto& object, Method Interface::*method, const auto&... arguments) {
  const com::Ptr<Interface> target = com::Query<Interface>(object);
  com::Check(target ? (target.Get()->*method)(ToArgument(arguments)...) : E_NOINTERFACE);
}

bool AskFlag(const auto& object, auto method, const auto&... arguments) {
  VARIANT_BOOL result = VARIANT_FALSE;
  Tell(object, method, arguments..., &result);
  return result == VARIANT_TRUE;
}

_bstr_t AskText(const auto& object, auto method, const auto&... arguments) {
  _bstr_t result;
  Tell(object, method, arguments..., result.GetAddress());
  return result;
}

}  // namespace testbed
