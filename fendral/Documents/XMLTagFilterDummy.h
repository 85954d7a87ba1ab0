// The end of the chain of tag filters. It changes nothing.
#pragma once

#include "fendral/Documents/XMLTagFilterBase.h"

class CXMLTagFilterDummy final : public CXMLTagFilterBase {
 public:
  explicit CXMLTagFilterDummy(IDTMStatus* owner) : CXMLTagFilterBase(owner) {}

  void FilterParameterDocument(_bstr_t&) override {}
  void FilterInformationDocument(_bstr_t&) override {}
  void FilterFunctionsDocument(_bstr_t&) override {}
};
