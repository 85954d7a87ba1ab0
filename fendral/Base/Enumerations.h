// Values that FDT documents and the log configuration write as words, with their conversions.
#pragma once

#include "platform/com/Text.h"

enum class CommunicationError {
  Abort = 1,
  NoConnection,
  InvalidCommunicationReference,
  NotSupportedFeature,
  Busy,
  NoParallelServices,
  Timeout,
  NoPendingRequest,
  DtmSpecific,
  UnknownError,
  SequenceTimeExpired,
};

enum class FunctionCategory {
  None,
  AdjustSetValue,
  AssetManagement,
  AuditTrail,
  Configuration,
  Diagnosis,
  Force,
  Management,
  Observe,
  OfflineCompare,
  OfflineParameterize,
  OnlineCompare,
  OnlineParameterize,
  Identify,
  Calibration,
  MainOperation,
  NetworkManagement,
};

// Also the operation phase of a frame.
enum class ApplicationId { NotSupported, Engineering, Commissioning, Runtime, Service };
enum class UserLevel { Observer, Operator, Maintenance, PlanningEngineer };
// Stored in the data set by number.
enum class DataSetState { Default, ValidModified, InvalidModified, AllDataLoaded };
enum class FdtVersionNumber { Fdt12, Fdt121 };
enum class DeviceGraphicState { Device, Diagnosis, Oem, None };
enum class DocumentKind { Help, TechnicalDocumentation, OrderingInformation, Miscellaneous };
enum class CommunicationType { Supported, Required, Both };
enum class LevelOfSupport { Full, Partial };
enum class ScanMode { Unknown, AllAddresses, OpenGui };
enum class LogLevel { Error = 1, Warning, Info, Trace, LibraryTrace };

// A value without a word gives the empty text.
_bstr_t CommunicationErrorToString(CommunicationError value);
_bstr_t FunctionCategoryToString(FunctionCategory value);
_bstr_t DeviceGraphicStateToString(DeviceGraphicState value);
_bstr_t DocumentKindToString(DocumentKind value);
_bstr_t CommunicationTypeToString(CommunicationType value);
_bstr_t LevelOfSupportToString(LevelOfSupport value);

// A value without a word gives that of the first value.
_bstr_t ApplicationIdToString(ApplicationId value);
_bstr_t UserLevelToString(UserLevel value);
_bstr_t DataStateToString(DataSetState value);
_bstr_t FdtVersionToString(FdtVersionNumber value);

// Case matters. An unknown word gives the first value.
ApplicationId StringToApplicationId(com::TextView text);
DataSetState StringToDataState(com::TextView text);
UserLevel StringToUserLevel(com::TextView text);
LogLevel StringToLogLevel(com::TextView text);
ScanMode StringToScanMode(com::TextView text);
