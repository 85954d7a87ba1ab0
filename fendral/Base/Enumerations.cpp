/*
 * Translates enumeration values to the words of documents and configuration, and back, by position
 * in a table. The functions for single types only choose a table and a fallback; ToWord and
 * FromWord do the work. Tables needed in both directions are shared at the top, the others sit in
 * their function. The order of each table must follow its enumeration, because nothing checks that
 * the two agree.
 */
#include "fendral/Base/Enumerations.h"

#include <algorithm>
#include <span>

namespace {

// Each table holds the word of a value at that value's position. The first word also stands for
// values beyond the table.
using Words = std::span<const wchar_t* const>;

// A word inserted in the middle shifts the meaning of those after it, in both directions.
constexpr const wchar_t* kApplicationIds[] = {L"notSupported", L"engineering", L"commissioning",
                                              L"runtime", L"service"};
constexpr const wchar_t* kUserLevels[] = {L"observer", L"operator", L"maintenance",
                                          L"planningEngineer"};
// A number without a word here is written as "default".
constexpr const wchar_t* kDataSetStates[] = {L"default", L"validModified", L"invalidModified",
                                             L"allDataLoaded"};

// Without a fallback, a value outside the table gets the first word; the functions whose first
// word has a meaning of its own can pass an empty text instead. A negative value becomes a huge
// index in the cast and so counts as outside too.
template <class Enum>
_bstr_t ToWord(Words words, Enum value, const wchar_t* otherwise = nullptr) {
  const auto index = static_cast<std::size_t>(value);
  return index < words.size() ? words[index] : otherwise ? otherwise : words.front();
}

// Adds the position found to firstValue, for enumerations that do not start at 0. A word that is
// not found counts as position 0 and so gives firstValue itself.
template <class Enum>
Enum FromWord(Words words, com::TextView text, int firstValue = 0) {
  const auto found = std::ranges::find_if(words, [&](const wchar_t* word) { return text == word; });
  return static_cast<Enum>(firstValue + (found != words.end() ? found - words.begin() : 0));
}

}  // namespace

_bstr_t CommunicationErrorToString(CommunicationError value) {
  // The enumeration starts at 1, so the empty word fills position 0 and keeps the others in step:
  // Timeout is 7 and finds "timeout". It also serves as the fallback.
  constexpr const wchar_t* kWords[] = {L"",
                                       L"abort",
                                       L"noConnection",
                                       L"invalidCommunicationReference",
                                       L"notSupportedFeature",
                                       L"busy",
                                       L"noParallelServices",
                                       L"timeout",
                                       L"noPendingRequest",
                                       L"dtmSpecific",
                                       L"unknownError",
                                       L"sequenceTimeExpired"};
  return ToWord(kWords, value);
}

_bstr_t FunctionCategoryToString(FunctionCategory value) {
  // Here the empty word belongs to None, and unknown values share it.
  constexpr const wchar_t* kWords[] = {L"",
                                       L"fdtAdjustSetValue",
                                       L"fdtAssetManagement",
                                       L"fdtAuditTrail",
                                       L"fdtConfiguration",
                                       L"fdtDiagnosis",
                                       L"fdtForce",
                                       L"fdtManagement",
                                       L"fdtObserve",
                                       L"fdtOfflineCompare",
                                       L"fdtOfflineParameterize",
                                       L"fdtOnlineCompare",
                                       L"fdtOnlineParameterize",
                                       L"fdtIdentify",
                                       L"fdtCalibration",
                                       L"fdtMainOperation",
                                       L"fdtNetworkManagement"};
  return ToWord(kWords, value);
}

_bstr_t DeviceGraphicStateToString(DeviceGraphicState value) {
  constexpr const wchar_t* kWords[] = {L"device", L"diagnosis", L"oem"};
  // None has the value 3, beyond the three words, and so gives the empty text; without the
  // explicit fallback it would be written as "device".
  return ToWord(kWords, value, L"");
}

_bstr_t DocumentKindToString(DocumentKind value) {
  constexpr const wchar_t* kWords[] = {L"help", L"technicalDocumentation", L"orderingInformation",
                                       L"miscellaneous"};
  return ToWord(kWords, value, L"");
}

_bstr_t CommunicationTypeToString(CommunicationType value) {
  constexpr const wchar_t* kWords[] = {L"supported", L"required"};
  // Both has the value 2 and no word of its own, so it gives the empty text; a caller that means
  // both must write the two words separately.
  return ToWord(kWords, value, L"");
}

_bstr_t LevelOfSupportToString(LevelOfSupport value) {
  constexpr const wchar_t* kWords[] = {L"full", L"partial"};
  return ToWord(kWords, value, L"");
}

// With no fallback passed, a value outside the table is written as "notSupported".
_bstr_t ApplicationIdToString(ApplicationId value) { return ToWord(kApplicationIds, value); }

_bstr_t UserLevelToString(UserLevel value) { return ToWord(kUserLevels, value); }

_bstr_t DataStateToString(DataSetState value) { return ToWord(kDataSetStates, value); }

_bstr_t FdtVersionToString(FdtVersionNumber value) {
  // Whatever is not Fdt121 counts as 1.2.
  return value == FdtVersionNumber::Fdt121 ? L"Fdt 1.2.1" : L"Fdt 1.2";
}

ApplicationId StringToApplicationId(com::TextView text) {
  // "runtime" stands at position 3 and gives Runtime, while "Runtime" matches nothing and gives
  // NotSupported.
  return FromWord<ApplicationId>(kApplicationIds, text);
}

DataSetState StringToDataState(com::TextView text) {
  return FromWord<DataSetState>(kDataSetStates, text);
}

// An unknown word gives Observer, the first level.
UserLevel StringToUserLevel(com::TextView text) { return FromWord<UserLevel>(kUserLevels, text); }

LogLevel StringToLogLevel(com::TextView text) {
  constexpr const wchar_t* kWords[] = {L"LOG_LEVEL_ERROR", L"LOG_LEVEL_WARNING", L"LOG_LEVEL_INFO",
                                       L"LOG_LEVEL_TRACE", L"LOG_LEVEL_LIBRARY_TRACE"};
  // LogLevel starts at 1, so the offset is needed: "LOG_LEVEL_INFO" is at position 2 and gives 3,
  // Info. An unknown word gives Error.
  return FromWord<LogLevel>(kWords, text, static_cast<int>(LogLevel::Error));
}

ScanMode StringToScanMode(com::TextView text) {
  // The empty word holds the place of Unknown, so "openGUI" lands on 2, OpenGui.
  constexpr const wchar_t* kWords[] = {L"", L"allAddresses", L"openGUI"};
  return FromWord<ScanMode>(kWords, text);
}
