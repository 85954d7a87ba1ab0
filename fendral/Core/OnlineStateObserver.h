// Tells the frame and the open user interfaces when the DTM's communication changes its state.
#pragma once

#include <vector>

#include "fendral/Core/StateTracker.h"
#include "fendral/Functions/UIManager.h"
#include "fendral/Interfaces/ContainerServices.h"
#include "fendral/Interfaces/DTMStatus.h"

class COnlineStateObserver final : public IStateObserver {
 public:
  void Register(CStateTracker* tracker, IContainerServices* services, IDTMStatus* status,
                CUIManager* uiManager);
  void Unregister();

  // An information text marks a change to CommunicationSet as aborted, and may hold the error.
  void OnStateChanged(DtmState previous, DtmState current, const _bstr_t& information) override;

 private:
  void UseIDtmEvents(DtmState previous, DtmState current);
  void UseIDtmEvents2(DtmState previous, DtmState current, const _bstr_t& information);
  _bstr_t MakeTransitionDocument(DtmState previous, DtmState current, const _bstr_t& information);

  CStateTracker* tracker_ = nullptr;
  IContainerServices* services_ = nullptr;
  IDTMStatus* status_ = nullptr;
  CUIManager* uiManager_ = nullptr;
  std::vector<std::uint32_t> registrations_;
};
