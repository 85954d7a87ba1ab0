/*
 * Lets a thread use the DTM's status under the lock, then call the frame without it. Detach cuts
 * both ways off, but first keeps the device tag for later log entries.
 */
#include "fendral/Core/FrameLink.h"

#include "fendral/Base/CatchLadders.h"
#include "fendral/Base/Conversions.h"

void CFrameLink::Attach(IDTMStatus* status) {
  const CAutoLock lock(lock_);
  status_ = status;
}

void CFrameLink::Detach() noexcept {
  CAutoLock lock(lock_);
  // Must come before status_ is cleared, because GetDeviceTag would then answer the old tag. It
  // enters lock_ again, which a critical section allows on the same thread.
  com::Attempt([&] { lastDeviceTag_ = GetDeviceTag(); });
  status_ = nullptr;
  lock.Unlock();
  container_.Reset();
}

_bstr_t CFrameLink::GetDeviceTag() {
  const CAutoLock lock(lock_);
  return status_ ? status_->GetDeviceTag() : lastDeviceTag_;
}

bool CFrameLink::CloseActiveXRequest(const _bstr_t& invokeId) {
  return RunLogged(this, [&] {
    CAutoLock lock(lock_);
    if (!status_) {
      return false;
    }
    status_->VerifyCondition(FrameOperation::ActiveX);
    lock.Unlock();

    const auto activeX = Get<IFdtActiveX>();
    if (!activeX) {
      return false;
    }
    // Starts as agreed, so a frame that succeeds without setting the flag counts as accepting.
    VARIANT_BOOL answer = VARIANT_TRUE;
    const HRESULT result = activeX->CloseActiveXControlRequest(invokeId, &answer);
    if (IsAccepted(result, answer)) {
      return true;
    }
    Log(LogLevel::Warning, this, "CDTMBaseImpl::CloseActiveXRequest",
        L"IFdtActiveX::CloseActiveXControlRequest failed!", CConversions::to_string(result));
    return false;
  });
}
