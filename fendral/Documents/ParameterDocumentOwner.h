// What the parameter document reads of the DTM that it describes, on the frame's thread.
#pragma once

#include "fendral/Documents/DeviceType.h"
#include "fendral/Interfaces/DTMBaseCallback.h"
#include "fendral/Interfaces/DTMStatus.h"
#include "platform/com/Ptr.h"
#include "platform/idl/Fdt.h"

class IParameterDocumentOwner {
 public:
  virtual ~IParameterDocumentOwner() = default;

  virtual IDTMStatus& GetStatus() = 0;
  virtual IDTMBaseCallback& GetCallback() = 0;
  virtual CDeviceType& GetDeviceType() = 0;
  virtual com::Ptr<IFdtChannelCollection> GetChannelDictionary() = 0;
  // Whether the data set has unsaved changes.
  virtual bool IsDataSetModified() = 0;
};
