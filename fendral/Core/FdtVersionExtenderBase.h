// What a DTM does differently for one version of FDT.
#pragma once

#include "fendral/Base/Enumerations.h"
#include "fendral/Documents/XMLTagFilterBase.h"
#include "fendral/Interfaces/DtmState.h"
#include "fendral/Interfaces/FrameOperation.h"

class CFdtVersionExtenderBase {
 public:
  virtual ~CFdtVersionExtenderBase() = default;

  virtual FdtVersionNumber GetFdtVersion() const { return FdtVersionNumber::Fdt12; }
  // Reduces documents to what a frame of this version understands.
  virtual CXMLTagFilterBase& GetTagFilter() = 0;

  virtual bool IsOutgoingConditionAllowed(FrameOperation) const { return true; }
  static _bstr_t GetOutgoingConditionName(FrameOperation operation);

 protected:
  // The states in which FDT 1.2.1 allows the call.
  static DtmStates GetAllowedStates(FrameOperation operation);
};
