#include "StelmarGUI/Controller/EditModelBase.h"

void CEditModelBase::Initialize(IUIController* controller, ITextResource* textResource,
                                IUnknown* dtm, const _bstr_t& invokeId, const _bstr_t& guiId) {
  information_ = com::Query<IDTMInformationServices>(dtm);
  services_ = com::Query<IDTMBaseServices>(dtm);
  controller_ = controller;
  textResource_ = textResource;
  invokeId_ = invokeId;
  guiId_ = guiId;
}

void CEditModelBase::Terminate() {
  information_.Reset();
  services_.Reset();
}

// The controller's user level is the one that follows the DTM's updates.
bool CEditModelBase::IsEditable() const {
  return controller_ && controller_->GetUserLevel() != L"observer" && controller_->IsRegistered();
}
