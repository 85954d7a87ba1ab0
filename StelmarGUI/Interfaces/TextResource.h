// The source of every text that the user interface shows on its own.
#pragma once

#include <cstdint>

#include "platform/com/Text.h"

// A DTM translates the text with the number n under the key UI_TEXT_n.
enum class TextId : std::uint32_t {
  Connected = 0,
  Disconnected = 1,
  ValidModified = 3,
  InvalidModified = 4,
  AllDataLoaded = 5,
  Default = 6,
  Communicating = 7,
  DataSet = 8,
  DataSetLocked = 9,
  Device = 10,
  DeviceLocked = 11,
  Failure = 13,
  FunctionalCheck = 14,
  OffSpecification = 15,
  MaintenanceRequired = 16,
  DeviceOk = 17,
  DiagnosisDeactivated = 18,
  UnknownValidationError = 19,
  ValueOutOfRange = 20,
  LengthOutOfRange = 21,
  NotAWholeNumber = 22,
  NotAFloatingNumber = 23,
  NotDivisible = 24,
  ModifiedInDevice = 25,
  DirectMode = 26,
  ButtonDisabled = 27,
  ValueNotAvailable = 28,
  ValueRefreshing = 29,
  ValueModified = 30,
  Collapse = 31,
  Expand = 32,
};

class ITextResource {
 public:
  virtual ~ITextResource() = default;
  virtual _bstr_t GetTextByKey(const _bstr_t& key) const = 0;
  virtual _bstr_t GetTextById(TextId id) const = 0;
};

// The empty text while there is no resource.
inline _bstr_t TextOf(const ITextResource* resource, TextId id) {
  return resource ? resource->GetTextById(id) : _bstr_t(L"");
}
