// The side of the user interface that knows the DTM's items. The controller hands it every event
// and every status update.
#pragma once

#include <windows.h>

#include <unknwn.h>

#include "StelmarGUI/Interfaces/InternalUpdateUI.h"

class CUIEventBase;
class ITextResource;
class IUIController;

class IUIEditModel : public IInternalUpdateUI {
 public:
  virtual void Initialize(IUIController* controller, ITextResource* textResource, IUnknown* dtm,
                          const _bstr_t& invokeId, const _bstr_t& guiId) = 0;
  virtual void InitializeUI() = 0;
  virtual void Terminate() = 0;
  // Answers whether the event was handled.
  virtual bool DispatchEvent(const CUIEventBase& event) = 0;
  virtual void OnHelp(int sourceId, int helpContextId) = 0;
  virtual void SetFunctionCall(const _bstr_t& functionCall) = 0;
  virtual void SetUserLevel(const _bstr_t& level) = 0;
  virtual bool IsEditable() const = 0;
  // False keeps the user interface bound to its DTM.
  virtual bool CanClose() const = 0;
  virtual void OnViewStateChanged(ViewId id) = 0;
};
