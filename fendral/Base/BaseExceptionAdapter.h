// The base of exceptions that code outside the library may throw through it. The library exports
// the class and catches it, but derives nothing from it.
#pragma once

#include <cstdint>

#include "platform/com/Text.h"

// Windows renames every GetMessage, but the exported names must not depend on that.
#undef GetMessage

class __declspec(dllexport) IBaseExceptionAdapter {
 public:
  IBaseExceptionAdapter();
  IBaseExceptionAdapter(const IBaseExceptionAdapter&);
  IBaseExceptionAdapter& operator=(const IBaseExceptionAdapter&);
  virtual ~IBaseExceptionAdapter();

  virtual std::uint16_t GetErrorCode() const = 0;
  virtual _bstr_t GetLocation() const = 0;
  virtual _bstr_t GetMessage() const = 0;
};
