// GoogleTest, with what it needs to print COM strings and to expect COM errors.
#pragma once

#include <gtest/gtest.h>

#include <ostream>

#include "platform/com/Error.h"
#include "platform/com/Text.h"

inline void PrintTo(const _bstr_t& text, std::ostream* out) {
  *out << '"' << com::Narrow(text) << '"';
}

// Compares any two kinds of wide text.
#define EXPECT_TEXT(actual, expected) \
  EXPECT_EQ(std::wstring(com::TextView(actual)), std::wstring(com::TextView(expected)))

#define EXPECT_COM_ERROR(statement, result) \
  EXPECT_EQ(com::Guard([&] { statement; }), result) << #statement
