// Towards an FDT 1.2.1 frame the DTM leaves its documents as they are, and makes each call only in
// the states that allow it.
#pragma once

#include "fendral/Core/FdtVersionExtender_1_2.h"
#include "fendral/Documents/XMLTagFilter_1_2_1.h"

class CFdtVersionExtender_1_2_1 final : public CFdtVersionExtender_1_2 {
 public:
  explicit CFdtVersionExtender_1_2_1(IDTMStatus* status)
      : CFdtVersionExtender_1_2(status), filter_(status) {}

  FdtVersionNumber GetFdtVersion() const override { return FdtVersionNumber::Fdt121; }
  CXMLTagFilterBase& GetTagFilter() override { return filter_; }

  bool IsOutgoingConditionAllowed(FrameOperation operation) const override {
    return GetAllowedStates(operation).Contains(status_->GetState());
  }

 private:
  CXMLTagFilter_1_2_1 filter_;
};
