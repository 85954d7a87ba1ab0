// The protocols that a channel carries.
#pragma once

#include <vector>

#include "platform/com/Text.h"

class CSupportedProtocols {
 public:
  // Nothing is examined: a repeated protocol is listed twice.
  void Add(const _bstr_t& id, const _bstr_t& name) { protocols_.push_back({id, name}); }

  bool IsEmpty() const { return protocols_.empty(); }
  // Ignores letter case.
  bool Contains(const _bstr_t& id) const;
  // The protocols document.
  _bstr_t GetXML() const;

 private:
  struct Protocol {
    _bstr_t id;
    _bstr_t name;
  };

  std::vector<Protocol> protocols_;
};
