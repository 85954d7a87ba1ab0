// The icons that the user interface shows, by their ids in the resource library.
#pragma once

enum class Icon {
  None = 0,
  Aborted = 1,
  Disconnected = 2,
  GoingOffline = 3,
  GoingOnline = 4,
  Connected = 5,
  DataSet = 6,
  DataSetLocked = 7,
  Device = 8,
  DeviceLocked = 9,
  MaintenanceRequired = 11,
  Failure = 12,
  FunctionalCheck = 13,
  DirectMode = 15,
  Refreshing = 16,
  NavigationTree = 27,
  NotAvailable = 29,
  Error = 30,
  Modified = 31,
  Blank = 34,
  OffSpecification = 35,
  DeviceOk = 36,
  ModifiedInDevice = 37,
};
