/*
 * Rewrites three kinds of outgoing document for FDT 1.2. Each public method hands its rules to
 * ApplyRules, which parses the text, runs them on the tree and writes the result back. Only after
 * success does the text go on to the next filter. The rules find nodes by XPath and change them
 * through the logged steps of the base class. Device types occur in both the parameter and the
 * information document and share FilterDeviceType.
 */
#include "fendral/Documents/XMLTagFilter_1_2.h"

#include <algorithm>
#include <ranges>
#include <span>

#include "fendral/Base/CatchLadders.h"
#include "fendral/Xml/XMLLoader.h"
#include "fendral/Xml/XMLUtilities.h"

namespace {

using CXMLUtilities::GetAttributeValue;
using enum LogLevel;

// What the log calls the documents.
constexpr wchar_t kParameters[] = L"ParameterDocument";
constexpr wchar_t kInformation[] = L"InformationDocument";
constexpr wchar_t kFunctions[] = L"FunctionsDocument";
// Stands in for the document name in the log, because FilterDeviceType serves two kinds of
// document and is not told which.
constexpr wchar_t kDeviceType[] = L"fdt:DtmDeviceType";

// The values that FDT 1.2.1 added to two enumerations.
// clang-format off
constexpr std::wstring_view kNewClassificationIds[] = {
    L"universal", L"analyser", L"remoteIO", L"analogCombinedIO", L"digitalCombinedIO", L"recorder",
    L"controller", L"angle", L"limitSwitch", L"converter", L"motor", L"switchboard",
    L"circuitBreaker", L"powerMonitoring", L"distributionPanel", L"contactor", L"protectionStarter",
    L"softStarter", L"drive", L"axisControl", L"motorControlCenter", L"controlValve", L"electrical",
    L"density", L"quality", L"speedOrRotaryFrequency", L"radiation", L"weightMass",
    L"distanceOrPositionPresence", L"pushButton", L"joystick", L"keypad", L"pilotLight",
    L"stackLight", L"display", L"combinedButtonsAndLights", L"operatorStation", L"generalInput",
    L"generalOutput", L"combinedInputOutput", L"relay", L"timer", L"scanner",
    L"programmableController"};
// clang-format on
constexpr std::wstring_view kNewApplicationIds[] = {L"fdtIdentify", L"fdtCalibration",
                                                    L"fdtMainOperation", L"fdtNetworkManagement"};

// The attributes of a standard function, and their names on any other function.
constexpr std::pair<const wchar_t*, const wchar_t*> kRenamedAttributes[] = {
    {L"printableStandardFunction", L"printable"},
    {L"resizableStandardFunction", L"resizable"},
};

// Compares whole values, case included: "drive" is found in the classification list, "Drive" is
// not.
bool IsOneOf(com::TextView value, std::span<const std::wstring_view> values) {
  return std::ranges::find(values, std::wstring_view(value)) != values.end();
}

// Replaces the text only when all the rules have run, and answers whether they have.
bool ApplyRules(IDTMStatus* owner, _bstr_t& text, auto rules) noexcept {
  return RunLogged(owner, [&] {
    const xml::Node document = LoadXml(text);
    rules(document);
    text = xml::GetXml(document);
  });
}

}  // namespace

void CXMLTagFilter_1_2::FilterParameterDocument(_bstr_t& text) {
  const auto rules = [&](const xml::Node& document) {
    RemoveXMLAttribute(xml::SelectNode(document, L"//FDT"), L"fdt:modifiedInDevice", kParameters,
                       Info);
    FilterDeviceType(xml::SelectNode(document, L"//FDT/fdt:DtmDeviceType"));
    RemoveAll(document, L"//fdt:ChannelInformation", kParameters);
    FilterBusInformation(document);
    RemoveAll(document, L"//fdt:SemanticInformation", kParameters);
    RemoveAll(document, L"(//fdt:LowerRawValue|//fdt:UpperRawValue)", kParameters);
    // Only the text and time values go. The LowerRange and UpperRange elements stay, with whatever
    // else they hold.
    RemoveAll(document,
              L"(//fdt:LowerRange/fdt:StringData|//fdt:LowerRange/fdt:TimeData|"
              L"//fdt:UpperRange/fdt:StringData|//fdt:UpperRange/fdt:TimeData)",
              kParameters);
  };
  // After a failure the chain ends here, and the caller keeps the text it passed in.
  if (ApplyRules(GetOwner(), text, rules)) {
    next_.FilterParameterDocument(text);
  }
}

void CXMLTagFilter_1_2::FilterInformationDocument(_bstr_t& text) {
  const auto rules = [&](const xml::Node& document) {
    RemoveFirst(document, L"//DtmSchemaPaths", kInformation);
    const xml::Node version = xml::SelectNode(document, L"//FDTVersion");
    RemoveXMLAttribute(version, L"release", kInformation, Info);
    RemoveXMLAttribute(version, L"build", kInformation, Info);
    for (const xml::Node& type :
         xml::SelectNodes(document, L"//DtmDeviceTypes/fdt:DtmDeviceType")) {
      FilterDeviceType(type);
    }
  };
  if (ApplyRules(GetOwner(), text, rules)) {
    next_.FilterInformationDocument(text);
  }
}

void CXMLTagFilter_1_2::FilterFunctionsDocument(_bstr_t& text) {
  const auto rules = [&](const xml::Node& document) {
    RemoveXMLAttribute(xml::SelectNode(document, L"//FDT"), L"defaultFunctionId", kFunctions, Info);
    for (const xml::Node& group :
         xml::SelectNodes(document, L"(//Functions|//StandardFunctions)")) {
      RemoveXMLAttribute(group, L"moduleId", kFunctions, Info);
    }
    // Groups come before their members: a converted group is replaced by a copy, and the next
    // query must find the StandardFunction elements inside that copy.
    ConvertStandardFunctions(document, L"//StandardFunctions", L"Functions", {});
    ConvertStandardFunctions(document, L"//StandardFunction", L"Function", kRenamedAttributes);
    // Runs after the conversion, so that it also covers the elements that have just become
    // Function. Only the new ids go; a function's other ids stay.
    for (const xml::Node& id :
         xml::SelectNodes(document, L"//Function/appId:FDTApplicationIds/appId:ApplicationId")) {
      if (IsOneOf(GetAttributeValue(id, {}, L"applicationId"), kNewApplicationIds)) {
        RemoveXMLElement(id, kFunctions, Warning);
      }
    }
  };
  if (ApplyRules(GetOwner(), text, rules)) {
    next_.FilterFunctionsDocument(text);
  }
}

void CXMLTagFilter_1_2::FilterDeviceType(const xml::Node& deviceType) const {
  // A query that found no device type passes a null node, and there is nothing to do then.
  if (!deviceType) {
    return;
  }
  // Has its own guard, so a failing query gives up the rest of this device type only. The caller
  // goes on with its other rules or the next type.
  RunLogged(GetOwner(), [&] {
    RemoveXMLAttribute(deviceType, L"deviceTypeInformationPath", kDeviceType, Info);
    // A classification from outside the list is left in place, so only a value such as "drive"
    // costs the device type its attribute.
    if (IsOneOf(GetAttributeValue(deviceType, {}, L"classificationId"), kNewClassificationIds)) {
      RemoveXMLAttribute(deviceType, L"classificationId", kDeviceType, Info);
    }
    RemoveXMLAttribute(deviceType, L"dtmDevTypeID", kDeviceType, Info);
    RemoveXMLAttribute(deviceType, L"dtmDevTypeIDVersion", kDeviceType, Info);
    // The leading dot keeps the search below this device type. A plain // would start at the
    // document root and reach the other types too.
    RemoveAll(deviceType, L".//fdt:BusCategories/fdt:BusCategory/fdt:PhysicalLayer", kDeviceType);
    FilterDeviceIcons(deviceType);
    RemoveFirst(deviceType, L".//fdt:DtmDocuments", kDeviceType);
    RemoveAll(deviceType, L".//fdt:DeviceBitmap", kDeviceType);
    RemoveFirst(deviceType, L".//fdt:ClassificationIds", kDeviceType);
    RemoveFirst(deviceType, L".//fdt:DataSetFormats", kDeviceType);
    // The union is in document order, so a DeviceTypeVariants comes before the variants inside it
    // and takes them along when it is removed.
    RemoveFirst(deviceType, L"(.//fdt:DeviceTypeVariants|.//fdt:DeviceTypeVariant)", kDeviceType);
  });
}

// FDT 1.2 knows one icon, which has no state. The first such icon stays, or else the very first.
void CXMLTagFilter_1_2::FilterDeviceIcons(const xml::Node& deviceType) const {
  std::vector<xml::Node> icons = xml::SelectNodes(deviceType, L".//fdt:DeviceIcon");
  if (icons.empty()) {
    return;
  }
  // Looks for the attribute itself, so an icon with an empty state still counts as having one. Of
  // the icons [state, plain, plain] the second is kept.
  auto kept = std::ranges::find_if(
      icons, [](const xml::Node& icon) { return !xml::SelectNode(icon, L"@deviceGraphicState"); });
  if (kept == icons.end()) {
    // With [state A, state B] the first icon is kept and loses its attribute, which makes it a
    // plain one.
    kept = icons.begin();
    RemoveXMLAttribute(*kept, L"deviceGraphicState", kDeviceType, Info);
  }
  // This takes the kept icon off the list only, not out of the document. The loop then removes
  // what is left on the list.
  icons.erase(kept);
  for (const xml::Node& icon : icons) {
    RemoveXMLElement(icon, kDeviceType, Info);
  }
}

// FDT 1.2 knows one address for a device.
void CXMLTagFilter_1_2::FilterBusInformation(const xml::Node& document) const {
  KeepOnlyFirst(document, L"//DtmDevice/BusInformation");
  // Queried after the removal above, so it visits only the elements that remain.
  for (const xml::Node& information : xml::SelectNodes(document, L"//BusInformation")) {
    RemoveXMLAttribute(information, L"fdt:busCategory", kParameters, Info);
    RemoveFirst(information, L"fdt:BusRedundancy", kParameters);
    // The three kinds count together: a SlaveAddress followed by a UserDefinedBus leaves only the
    // SlaveAddress.
    KeepOnlyFirst(information, L"(SlaveAddress|MasterSlaveBus|UserDefinedBus)");
  }
}

// What FDT 1.2 does not know as standard becomes an ordinary element, labelled with its id.
void CXMLTagFilter_1_2::ConvertStandardFunctions(const xml::Node& document, const wchar_t* query,
                                                 const wchar_t* newName,
                                                 std::span<const Renaming> renamings) const {
  constexpr wchar_t kIdQuery[] = L"./appId:ApplicationId";
  for (const xml::Node& standard : xml::SelectNodes(document, query)) {
    const _bstr_t id = GetAttributeValue(standard, kIdQuery, L"applicationId");
    // A standard function with any other id stays standard, under its old name and attributes.
    if (!IsOneOf(id, kNewApplicationIds)) {
      continue;
    }
    // The copy takes the children along, so the id has to be removed from it below. For example, a
    // StandardFunction with the id fdtCalibration and printableStandardFunction="1" becomes a
    // Function with label="fdtCalibration" and printable="1".
    const xml::Node copy = CXMLUtilities::CloneNode(standard, newName);
    xml::SetAttribute(copy, L"label", id);
    RemoveXMLElement(xml::SelectNode(copy, kIdQuery), kFunctions, Warning);
    for (const auto& [from, to] : renamings) {
      // An attribute that the element lacks is not created under the new name. Groups come with an
      // empty list and skip this loop.
      if (const xml::Node attribute = xml::SelectNode(copy, _bstr_t(L"@") + from)) {
        xml::SetAttribute(copy, to, xml::GetValue(attribute));
        RemoveXMLAttribute(copy, from, kFunctions, Warning);
      }
    }
    // The document itself changes only here, once the copy is complete.
    ReplaceXMLElement(standard, copy, kFunctions, Warning);
  }
}

void CXMLTagFilter_1_2::RemoveAll(const xml::Node& context, const wchar_t* query,
                                  const wchar_t* document) const {
  // The matches are collected in a vector before the first removal, so removing nodes does not
  // disturb the walk.
  for (const xml::Node& node : xml::SelectNodes(context, query)) {
    RemoveXMLElement(node, document, Info);
  }
}

void CXMLTagFilter_1_2::RemoveFirst(const xml::Node& context, const wchar_t* query,
                                    const wchar_t* document) const {
  // No match is normal and leaves no log entry.
  if (const xml::Node node = xml::SelectNode(context, query)) {
    RemoveXMLElement(node, document, Info);
  }
}

void CXMLTagFilter_1_2::KeepOnlyFirst(const xml::Node& context, const wchar_t* query) const {
  const std::vector<xml::Node> nodes = xml::SelectNodes(context, query);
  // Dropping one from an empty list is harmless, so no match and a single match both change
  // nothing.
  for (const xml::Node& node : nodes | std::views::drop(1)) {
    RemoveXMLElement(node, kParameters, Warning);
  }
}
