// The hub through which the edit model, the areas, the views and the controls reach each other. It
// is called on the control's thread only, like every interface in this folder.
#pragma once

#include <windows.h>

#include <memory>

#include "StelmarGUI/Interfaces/ApplicationView.h"
#include "StelmarGUI/Interfaces/Types.h"
#include "platform/com/Text.h"

class CUIEventBase;
class IActionArea;
class IIdentificationArea;
class INavigationArea;
class IStatusArea;
class ITextResource;
class IToolbarArea;

class IUIController {
 public:
  virtual ~IUIController() = default;

  // Answers whether the edit model handled the event. The handler may destroy the sender.
  virtual bool DispatchEvent(const CUIEventBase& event) = 0;

  virtual void ActivateView(ViewId id) = 0;
  // Both give a complete data set to one view.
  virtual void ForwardViewData(ViewId id, const _bstr_t& data) = 0;
  virtual void SetViewData(ViewId id, const _bstr_t& data) = 0;
  virtual void ParseLayoutDescription(const _bstr_t& layout) = 0;
  // Answers false when the id is taken; the view is then destroyed.
  virtual bool AddView(ViewId id, std::unique_ptr<IApplicationView> view) = 0;
  // The parent of the top-level views.
  virtual HWND GetSplitterWindow() const = 0;
  virtual void RemoveAllViews() = 0;
  // Destroys the view's window, then the view.
  virtual void DestroyView(std::unique_ptr<IApplicationView> view) = 0;
  virtual void RemoveView(ViewId id) = 0;
  // kNoView before the first activation.
  virtual ViewId GetActiveViewId() const = 0;

  // Each is null when there is none.
  virtual IIdentificationArea* GetIdentificationArea() const = 0;
  virtual IActionArea* GetActionArea() const = 0;
  virtual IStatusArea* GetStatusArea() const = 0;
  virtual IToolbarArea* GetToolbarArea() const = 0;
  virtual INavigationArea* GetNavigationArea() const = 0;
  virtual IApplicationView* GetView(ViewId id) const = 0;

  virtual void SetActionAreaHidden(bool hidden) = 0;
  virtual void SetToolbarHidden(bool hidden) = 0;
  virtual void SetNavigationAreaHidden(bool hidden) = 0;
  virtual bool IsNavigationAreaHidden() const = 0;

  // Whether the DTM accepted the registration together with its data-set lock.
  virtual bool IsRegistered() const = 0;
  virtual void SetRegistered(bool registered) = 0;
  virtual bool IsPrivateDialogEnabled() const = 0;
  virtual void SetPrivateDialogEnabled(bool enabled) = 0;

  virtual void SetNavigationAreaWidth(int pixels) = 0;
  virtual void SetNavigationAreaWidthRatio(double ratio) = 0;

  // The source is a view's id, kHelpFromActionArea or kHelpFromNavigationArea.
  virtual void ShowHelp(int sourceId, int helpContextId) = 0;

  virtual void SetUserLevel(const _bstr_t& level) = 0;
  virtual _bstr_t GetUserLevel() const = 0;
  virtual bool IsEditable() const = 0;
  // Every view applies the current editability to its controls.
  virtual void RefreshAllViews() = 0;

  virtual void SetGuiId(const _bstr_t& guiId) = 0;
  virtual _bstr_t GetGuiId() const = 0;
  virtual void OnViewStateChanged(ViewId id) = 0;
  virtual void SetTextResource(ITextResource* resource) = 0;
  virtual ITextResource* GetTextResource() const = 0;
  // Lets status updates reach every view instead of the active one only.
  virtual void SetForwardUpdatesToViews(bool forward) = 0;
  // True while an event is being dispatched.
  virtual bool IsBusy() const = 0;
};
