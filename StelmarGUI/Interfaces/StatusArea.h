// The status bar, with a pane for each condition of the DTM and its device.
#pragma once

#include "platform/com/Text.h"

// A value outside these lists shows as Offline, Default and None.
enum class OnlineState { Online, Offline, GoingOnline, GoingOffline, Aborted };
enum class DataSetStatus { Default, ValidModified, InvalidModified, AllDataLoaded };
enum class LockState { None, DataSet, DataSetLocked, Device, DeviceLocked };
enum class DeviceStatus {
  None,
  Failure,
  FunctionalCheck,
  OffSpecification,
  MaintenanceRequired,
  Ok,
};

class IStatusArea {
 public:
  virtual ~IStatusArea() = default;
  virtual void SetStatusText(const _bstr_t& text) = 0;
  virtual void SetOnlineState(OnlineState state) = 0;
  virtual void SetDataSetState(DataSetStatus state) = 0;
  virtual void SetLockState(LockState state) = 0;
  virtual void SetDeviceStatus(DeviceStatus status) = 0;
  virtual void SetCommunicating(bool on) = 0;
  virtual void SetModifiedInDevice(bool on) = 0;
  virtual void SetDirectMode(bool on) = 0;
};
