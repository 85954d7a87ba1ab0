// The register of a DTM's open user interfaces. It sends them updates from a thread of its own, so
// that nobody waits for one. Any thread may notify; everything else runs on the frame's thread.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "fendral/Functions/Function.h"
#include "fendral/Functions/UINotifier.h"
#include "fendral/Interfaces/ContainerServices.h"
#include "fendral/Interfaces/DTMNotification.h"
#include "fendral/Threading/AutoLock.h"
#include "fendral/Threading/GIT.h"

class CUIManager {
 public:
  // Asks the frame to close a control. It runs on a thread that may outlive the DTM.
  using CloseRequest = std::function<void(const _bstr_t& invokeId)>;

  void Start(IContainerServices* services, IDTMNotification* notification,
             CloseRequest closeRequest);
  // Drops the waiting updates, has the frame close every control, and ends the thread. It pumps.
  void Shutdown();
  // Ends the thread and lets go of the remaining controls, without a word to the frame.
  void Terminate() noexcept;

  // The frame knows a control by its invoke id. The GUI id is the control's own: its ProgID, or
  // "ProgID.5=FunctionId" when it stands for function 5 only.
  void RegisterActiveXControl(const _bstr_t& guiId, const _bstr_t& invokeId, IUnknown* control);
  void UnregisterActiveXControl(const _bstr_t& invokeId);
  bool IsControlOpen(const _bstr_t& key, long functionId) const;
  bool HasOpenControls() const;

  void Notify(const _bstr_t& key, UpdateType type, const _bstr_t& text);
  void NotifyAll(UpdateType type, const _bstr_t& text);
  // Sends <DTMInfo attribute='value' /> to all.
  void NotifyStatus(const wchar_t* attribute, const _bstr_t& value);

  // Answers whether the frame accepted.
  bool OpenFunctionUserInterface(const IFunction& function);
  // Answers whether a thread now asks the frame.
  bool CloseControlAsync(const _bstr_t& invokeId);
  // Waits briefly for the controls to unregister, and pumps meanwhile.
  void CloseAll();

 private:
  struct RegisteredUserControl {
    ParkedInterface<IDtmActiveXControl> control;
    _bstr_t invokeId;
    _bstr_t guiId;
  };

  // Called under the lock.
  const RegisteredUserControl* FindControl(const _bstr_t& key, long functionId) const;
  std::unique_ptr<RegisteredUserControl> TakeControl(const _bstr_t& invokeId);
  void DestroyControl(std::unique_ptr<RegisteredUserControl> record);

  IContainerServices* services_ = nullptr;
  IDTMNotification* notification_ = nullptr;
  CloseRequest closeRequest_;

  // Never held while the frame or a control is called, or while messages are pumped.
  CCriticalSection lock_;
  std::vector<std::unique_ptr<RegisteredUserControl>> controls_;
  std::atomic<bool> shutDown_ = false;
  CUINotifier notifier_;
};
