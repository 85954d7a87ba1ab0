// The status bar at the bottom of the control, kept current by the DTM's status updates.
#pragma once

#include <optional>

#include "StelmarGUI/Interfaces/Icon.h"
#include "StelmarGUI/Interfaces/InternalUpdateUI.h"
#include "StelmarGUI/Interfaces/StatusArea.h"
#include "StelmarGUI/Interfaces/TextResource.h"
#include "platform/ui/StatusBar.h"

class CStatusArea final : public ui::StatusBar, public IInternalUpdateUI, public IStatusArea {
 public:
  void Create(HWND parent);
  void SetTextResource(ITextResource* texts) { texts_ = texts; }
  // The bar chooses its own height.
  int GetHeight() const;
  void Move(int x, int y, int width, int height, bool repaint);

  // Both take a state as the DTM names it. An unknown name shows as Offline and Default.
  void SetOnlineStateText(const _bstr_t& name);
  void SetDataSetStateText(const _bstr_t& name);

  // Raises a format error for a modifiedInDevice that is no Boolean.
  void OnUpdateUI(UpdateType type, const _bstr_t& text) override;

  void SetStatusText(const _bstr_t& text) override;
  void SetOnlineState(OnlineState state) override;
  void SetDataSetState(DataSetStatus state) override;
  void SetLockState(LockState state) override;
  void SetDeviceStatus(DeviceStatus status) override;
  void SetCommunicating(bool on) override;
  void SetModifiedInDevice(bool on) override;
  void SetDirectMode(bool on) override;

 private:
  ui::Result OnMessage(const ui::Message& message) override;
  void Show(int pane, Icon icon, std::optional<TextId> text);
  void ShowFlag(int pane, bool on, Icon icon, TextId text);

  ITextResource* texts_ = nullptr;
};
