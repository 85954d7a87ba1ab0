// The frame's interfaces, marshalled for the calling thread. Each is null when it is not offered.
#pragma once

#include "platform/com/Ptr.h"
#include "platform/idl/Fdt.h"

class IFdtInterfaceAccess {
 public:
  virtual ~IFdtInterfaceAccess() = default;

  // The channel of the parent DTM.
  virtual com::Ptr<IFdtCommunication> GetCommunication() = 0;
  virtual com::Ptr<IFdtContainer> GetContainer() = 0;
  virtual com::Ptr<IDtmEvents> GetDtmEvents() = 0;
  virtual com::Ptr<IDtmEvents2> GetDtmEvents2() = 0;
  virtual com::Ptr<IDtmScanEvents> GetDtmScanEvents() = 0;
  virtual com::Ptr<IDtmAuditTrailEvents> GetDtmAuditTrailEvents() = 0;
};
