// The COM class that a frame creates for each controller in its project.
#pragma once

#include "VarnelDTMCommon/VarnelDTMBase.h"
#include "VarnelPLC/VarnelPLCDTM.h"
#include "fendral/Face/DTMComObject.h"

class CDTMCoreImpl final : public VarnelDTMBase {
  void Callback_GetClassID(CLSID& classId) override { classId = __uuidof(DTMCore); }
};

class CDTMCore final : public CDTMComObject<CDTMCoreImpl, com::Dual<IDTMCore>> {};
