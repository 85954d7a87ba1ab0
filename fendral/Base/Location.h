// The place in the code that an exception or a log entry names.
#pragma once

#include <source_location>

#include "platform/com/Text.h"

// "Class::Method (file:line)"
_bstr_t FormatLocation(const char* method, const char* file, unsigned line);

// Made from a method's name, it takes the file and line of the place where that name is written.
// The text is built only when it is needed.
class Location {
 public:
  Location(const char* method, std::source_location place = std::source_location::current())
      : method_(method), place_(place) {}
  // A location text that is complete as it stands.
  explicit Location(const _bstr_t& text) : text_(text) {}

  // The same file and line with no method, as the logging catch ladder mostly names itself.
  Location WithoutMethod() const { return Location("", place_); }

  _bstr_t Format() const {
    return method_ ? FormatLocation(method_, place_.file_name(), place_.line()) : text_;
  }

 private:
  const char* method_ = nullptr;
  std::source_location place_;
  _bstr_t text_;
};
