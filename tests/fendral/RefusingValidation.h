// While it lives, the process-wide loader refuses the texts that a schema would refuse on Windows.
#pragma once

#include "fendral/Xml/XMLLoaderImpl.h"

class RefusingValidation {
 public:
  explicit RefusingValidation(std::function<bool(const _bstr_t&)> refuses) {
    Loader().SetRefusalForTesting(std::move(refuses));
  }
  RefusingValidation(const RefusingValidation&) = delete;
  ~RefusingValidation() { Loader().SetRefusalForTesting(nullptr); }

 private:
  static CXMLLoaderImpl& Loader() { return static_cast<CXMLLoaderImpl&>(*GetXmlLoader()); }
};
