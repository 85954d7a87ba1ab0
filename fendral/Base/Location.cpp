/*
 * Builds one narrow text, such as "A::B (c.cpp:7)", then widens it.
 */
#include "fendral/Base/Location.h"

#include <string>

_bstr_t FormatLocation(const char* method, const char* file, unsigned line) {
  return com::Widen(std::string(method) + " (" + file + ':' + std::to_string(line) + ')');
}
