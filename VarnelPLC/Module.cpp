// The module object of VarnelPLC.dll.
#include "platform/com/Module.h"

#include "VarnelPLC/DTMCore.h"
#include "VarnelPLC/Resource.h"

namespace {

class CVarnelPLCDTMModule final : public com::Module {
 public:
  CVarnelPLCDTMModule()
      : Module(__uuidof(DTMCore), com::CreateObject<CDTMCore>, {IDR_CLASS_SCRIPT},
               IDR_APPLICATION_SCRIPT) {}
};

}  // namespace

// Built on the first call, so it does not depend on the construction order of globals; C++ makes
// that first construction thread-safe.
com::Module& com::GetModule() {
  static CVarnelPLCDTMModule module;
  return module;
}
