// The tag filter for FDT 1.2.1 frames, which know everything that the DTM's documents hold.
#pragma once

#include "fendral/Documents/XMLTagFilterDummy.h"

class CXMLTagFilter_1_2_1 final : public CXMLTagFilterBase {
 public:
  explicit CXMLTagFilter_1_2_1(IDTMStatus* owner) : CXMLTagFilterBase(owner), next_(owner) {}

  void FilterParameterDocument(_bstr_t& text) override { next_.FilterParameterDocument(text); }
  void FilterInformationDocument(_bstr_t& text) override { next_.FilterInformationDocument(text); }
  void FilterFunctionsDocument(_bstr_t& text) override { next_.FilterFunctionsDocument(text); }

 private:
  CXMLTagFilterDummy next_;
};
