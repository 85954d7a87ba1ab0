// Expecting the framework's exception.
#pragma once

#include "fendral/Base/BaseException.h"
#include "tests/support/Testing.h"

// The CBaseException that the work throws; not set when it throws nothing.
template <class Work>
CBaseException ThrownBy(Work&& work) {
  try {
    work();
    return {};
  } catch (const CBaseException& exception) {
    return exception;
  }
}

#define EXPECT_ERROR(statement, code)                                                              \
  EXPECT_EQ(static_cast<int>(ThrownBy([&] { statement; }).GetErrorCode()), static_cast<int>(code)) \
      << #statement
