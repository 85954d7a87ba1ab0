// Towards an FDT 1.2 frame the DTM reduces its documents, and calls the frame in any state.
#pragma once

#include "fendral/Core/FdtVersionExtenderBase.h"
#include "fendral/Documents/XMLTagFilter_1_2.h"

class CFdtVersionExtender_1_2 : public CFdtVersionExtenderBase {
 public:
  explicit CFdtVersionExtender_1_2(IDTMStatus* status) : status_(status), filter_(status) {}

  CXMLTagFilterBase& GetTagFilter() override { return filter_; }

 protected:
  IDTMStatus* const status_;

 private:
  CXMLTagFilter_1_2 filter_;
};
