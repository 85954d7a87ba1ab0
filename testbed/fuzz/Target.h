// One of the ways by which outside input reaches the libraries.
#pragma once

#include <optional>
#include <stdexcept>

#include "testbed/Lookup.h"
#include "testbed/fuzz/Random.h"

namespace testbed {

class Target {
 public:
  virtual ~Target() = default;

  // Makes one input, feeds it in and answers whether it was accepted. Raises std::runtime_error
  // when the outcome is neither the failure answer nor a correct result.
  virtual bool Feed(Random& random) = 0;

  // Raises std::runtime_error when a sound input no longer has its usual result.
  virtual void CheckHealth() = 0;
};

inline void Expect(bool condition, const char* failure) {
  if (!condition) {
    throw std::runtime_error(failure);
  }
}

inline bool IsWellFormed(const _bstr_t& text) {
  return com::Attempt([&] { ParseXml(text); });
}

// The value of the first attribute that the query selects.
inline std::optional<std::wstring> FindFirst(const xml::Document& document, const _bstr_t& query) {
  const xml::Node found = xml::SelectNode(document, query);
  return found ? std::optional(std::wstring(com::TextView(xml::GetValue(found)))) : std::nullopt;
}

}  // namespace testbed
