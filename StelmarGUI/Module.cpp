// The module object of StelmarGUI.dll.
#include "platform/com/Module.h"

#include <string>

#include "StelmarGUI/ParameterView.h"
#include "StelmarGUI/Resource.h"

namespace {

class CStelmarDTMGUIModule final : public com::Module {
 public:
  CStelmarDTMGUIModule()
      : Module(__uuidof(ParameterView), com::CreateObject<CParameterView>, {IDR_CLASS_SCRIPT},
               IDR_APPLICATION_SCRIPT) {}

 private:
  void AddCommonRGSReplacements(com::Registrar& registrar) const override {
    Module::AddCommonRGSReplacements(registrar);
    registrar.AddReplacement(L"OLEMISC", std::to_wstring(ui::ActiveXControl::kMiscStatus));
  }
};

}  // namespace

com::Module& com::GetModule() {
  static CStelmarDTMGUIModule module;
  return module;
}
