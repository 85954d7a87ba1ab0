// The core's hold on the interfaces of the frame and of the parent channel.
#include "fendral/Core/DTMBaseImpl.h"

void CDTMBaseImpl::SetContainer(IFdtContainer* container) {
  frame_->SetContainer(container);
  if (container) {
    _bstr_t path;
    const HRESULT result = container->GetXMLSchemaPath(path.GetAddress());
    schemaPath_.Set(SUCCEEDED(result) ? path : _bstr_t());
  }
}

com::Ptr<IFdtCommunication> CDTMBaseImpl::GetCommunication() { return communication_.Get(); }

com::Ptr<IFdtContainer> CDTMBaseImpl::GetContainer() { return frame_->GetContainer(); }

com::Ptr<IDtmEvents> CDTMBaseImpl::GetDtmEvents() { return frame_->Get<IDtmEvents>(); }

com::Ptr<IDtmEvents2> CDTMBaseImpl::GetDtmEvents2() { return frame_->Get<IDtmEvents2>(); }

com::Ptr<IDtmScanEvents> CDTMBaseImpl::GetDtmScanEvents() { return frame_->Get<IDtmScanEvents>(); }

com::Ptr<IDtmAuditTrailEvents> CDTMBaseImpl::GetDtmAuditTrailEvents() {
  return frame_->Get<IDtmAuditTrailEvents>();
}
