// The DTM's way to its frame, for any thread. While another thread's call into the frame is under
// way, the frame may release the DTM; so such a call holds this object and nothing else of the DTM.
#pragma once

#include "fendral/Interfaces/DTMStatus.h"
#include "fendral/Threading/GIT.h"
#include "fendral/Threading/Synchronized.h"
#include "platform/idl/Fdt.h"

// Whether a call that answers a flag succeeded and was agreed to. Only VARIANT_TRUE itself agrees.
// The flag is read once the call in the first argument has set it.
inline bool IsAccepted(HRESULT result, const VARIANT_BOOL& answer) {
  return SUCCEEDED(result) && answer == VARIANT_TRUE;
}

class CFrameLink {
 public:
  // Once Detach has returned, no thread reaches the status or the frame through the link.
  void Attach(IDTMStatus* status);
  void Detach() noexcept;

  void SetContainer(IFdtContainer* container) { container_.Reset(container); }
  com::Ptr<IFdtContainer> GetContainer() const { return container_.Get(); }
  // Null without a container, or when it does not offer the interface.
  template <class Interface>
  com::Ptr<Interface> Get() const {
    return com::Query<Interface>(GetContainer());
  }

  void SetSystemTag(const _bstr_t& tag) { systemTag_.Set(tag); }
  _bstr_t GetSystemTag() const { return systemTag_.Get(); }
  // For log entries. After Detach it is the last one.
  _bstr_t GetDeviceTag();

  // Answers whether the frame agreed, and logs its failures.
  bool CloseActiveXRequest(const _bstr_t& invokeId);

 private:
  ParkedInterface<IFdtContainer> container_;
  Synchronized<_bstr_t> systemTag_;

  CCriticalSection lock_;  // held while the status is used, never while the frame is
  IDTMStatus* status_ = nullptr;
  _bstr_t lastDeviceTag_;
};
