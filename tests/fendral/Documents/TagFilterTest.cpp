/*
 * Runs the filter operations for parameter, information and functions documents. The helper Filter
 * first passes a text through the FDT 1.2.1 filter, which must not change it, and then through the
 * FDT 1.2 filter, whose result it returns as an outline. What gets removed, replaced or goes wrong
 * is also reported in the log, which the fixture captures for each test.
 */
#include "fendral/Documents/XMLTagFilter_1_2.h"
#include "tests/fendral/Documents/Outline.h"
#include "tests/fendral/FakeDtm.h"
#include "tests/fendral/LogCapture.h"

namespace {

struct TagFilter : testing::Test {
  // The outline of the filtered document. A filter for FDT 1.2.1 must leave the same text alone.
  std::string Filter(void (CXMLTagFilterBase::*operation)(_bstr_t&), const _bstr_t& content) {
    const _bstr_t original = FdtDocument(L"Any", content);
    // One text goes through both filters in turn. As the first must leave it equal to the
    // original, the second starts from the same content.
    _bstr_t text = original;
    (CXMLTagFilter_1_2_1(&status).*operation)(text);
    EXPECT_TEXT(text, original);
    (CXMLTagFilter_1_2(&status).*operation)(text);
    return Outline(text);
  }

  FakeStatus status;
  const LogCapture log;
};

TEST_F(TagFilter, ReducesAParameterDocument) {
  // Repeated elements show which rules reach every match: both channel references lose their
  // information, but of three BusInformation elements the first alone remains. The place matters
  // too, since fdt:StringData is removed from the two ranges and kept directly under Variable. A
  // range that ends up empty, such as fdt:UpperRange, stays.
  EXPECT_EQ(Filter(&CXMLTagFilterBase::FilterParameterDocument,
                   LR"(fdt:modifiedInDevice='1' a='1'>
      <fdt:DtmDeviceType dtmDevTypeID='x'/>
      <DtmDevice>
        <fdt:ChannelReference><fdt:ChannelInformation/></fdt:ChannelReference>
        <fdt:ChannelReference><fdt:ChannelInformation/></fdt:ChannelReference>
        <BusInformation fdt:busCategory='x'>
          <fdt:BusRedundancy/><MasterSlaveBus/><SlaveAddress/><UserDefinedBus/>
        </BusInformation>
        <BusInformation/><BusInformation/>
        <Variable>
          <fdt:SemanticInformation/><fdt:LowerRawValue/><fdt:UpperRawValue/><fdt:StringData/>
          <fdt:LowerRange><fdt:StringData/><fdt:TimeData/><fdt:NumberData/></fdt:LowerRange>
          <fdt:UpperRange><fdt:StringData/><fdt:TimeData/></fdt:UpperRange>
        </Variable>
      </DtmDevice>)"),
            "FDT a=1(fdt:DtmDeviceType,DtmDevice(fdt:ChannelReference,fdt:ChannelReference,"
            "BusInformation(MasterSlaveBus),"
            "Variable(fdt:StringData,fdt:LowerRange(fdt:NumberData),fdt:UpperRange)))");
  EXPECT_TRUE(log.Contains(
      LogLevel::Info,
      R"(Removed attribute "fdt:modifiedInDevice" from node "FDT" in ParameterDocument)"));
  // Losing an element is logged as a warning, while the lost attribute above is mere information.
  EXPECT_TRUE(
      log.Contains(LogLevel::Warning, R"(Removed element "SlaveAddress" from ParameterDocument)"));
  EXPECT_TRUE(log.Contains("Level: 3, DeviceTag"));
  EXPECT_FALSE(log.Contains("Level: 1"));
}

TEST_F(TagFilter, ReducesAnInformationDocumentAndEachOfItsDeviceTypes) {
  // One icon is kept for each device type. In the first type the icon without a state wins,
  // although one with a state comes before it and another plain one follows. The second type has
  // icons with states only, so its first icon stays and loses the state. The classification
  // remoteIO is removed and flow is kept.
  EXPECT_EQ(Filter(&CXMLTagFilterBase::FilterInformationDocument,
                   LR"(>
      <FDTVersion major='1' release='1' build='0'/><DtmSchemaPaths/>
      <DtmDeviceTypes>
        <fdt:DtmDeviceType deviceTypeInformationPath='p' classificationId='remoteIO'
                           dtmDevTypeID='x' dtmDevTypeIDVersion='1'>
          <fdt:BusCategories>
            <fdt:BusCategory><fdt:PhysicalLayer/></fdt:BusCategory>
          </fdt:BusCategories>
          <fdt:DeviceIcon deviceGraphicState='oem' path='a'/><fdt:DeviceIcon path='plain'/>
          <fdt:DeviceIcon path='b'/>
          <fdt:DtmDocuments/><fdt:DeviceBitmap/><fdt:DeviceBitmap/><fdt:ClassificationIds/>
          <fdt:DataSetFormats/>
          <fdt:DeviceTypeVariants><fdt:DeviceTypeVariant/></fdt:DeviceTypeVariants>
        </fdt:DtmDeviceType>
        <fdt:DtmDeviceType classificationId='flow'>
          <fdt:DeviceIcon deviceGraphicState='oem' path='a'/>
          <fdt:DeviceIcon deviceGraphicState='device' path='b'/><fdt:DeviceTypeVariant/>
        </fdt:DtmDeviceType>
      </DtmDeviceTypes>)"),
            "FDT(FDTVersion major=1,DtmDeviceTypes("
            "fdt:DtmDeviceType(fdt:BusCategories(fdt:BusCategory),fdt:DeviceIcon path=plain),"
            "fdt:DtmDeviceType classificationId=flow(fdt:DeviceIcon path=a)))");
  EXPECT_FALSE(log.Contains("Level: 1"));
}

TEST_F(TagFilter, RemovesExactlyTheClassificationsThatFdt121Added) {
  // clang-format off
  constexpr const wchar_t* kAdded[] = {
      L"universal", L"analyser", L"remoteIO", L"analogCombinedIO", L"digitalCombinedIO",
      L"recorder", L"controller", L"angle", L"limitSwitch", L"converter", L"motor",
      L"switchboard", L"circuitBreaker", L"powerMonitoring", L"distributionPanel", L"contactor",
      L"protectionStarter", L"softStarter", L"drive", L"axisControl", L"motorControlCenter",
      L"controlValve", L"electrical", L"density", L"quality", L"speedOrRotaryFrequency",
      L"radiation", L"weightMass", L"distanceOrPositionPresence", L"pushButton", L"joystick",
      L"keypad", L"pilotLight", L"stackLight", L"display", L"combinedButtonsAndLights",
      L"operatorStation", L"generalInput", L"generalOutput", L"combinedInputOutput", L"relay",
      L"timer", L"scanner", L"programmableController"};
  // clang-format on
  const auto filtered = [&](const wchar_t* classification) {
    // Each value gets a document of its own, so one wrongly kept or removed classification is
    // reported by name.
    return Filter(&CXMLTagFilterBase::FilterInformationDocument,
                  _bstr_t(L"><DtmDeviceTypes><fdt:DtmDeviceType classificationId='") +
                      classification + L"'/></DtmDeviceTypes>");
  };
  for (const wchar_t* classification : kAdded) {
    EXPECT_EQ(filtered(classification), "FDT(DtmDeviceTypes(fdt:DtmDeviceType))")
        << com::Narrow(classification);
  }
  // The match is exact: RemoteIO differs from a listed value in case and the third value by a
  // trailing blank, so both stay, as does an empty classification.
  for (const wchar_t* classification : {L"flow", L"RemoteIO", L"timer ", L""}) {
    EXPECT_EQ(filtered(classification), "FDT(DtmDeviceTypes(fdt:DtmDeviceType classificationId=" +
                                            com::Narrow(classification) + "))");
  }
}

TEST_F(TagFilter, TurnsNewStandardFunctionsIntoOrdinaryOnes) {
  // The outer StandardFunctions turns into Functions and its child into Function, each taking its
  // application id as label, for example fdtIdentify. The printable and resizable attributes get
  // shorter names, and the module ids and defaultFunctionId go. The element with fdtObserve stays
  // a StandardFunction. In the list of ids, fdtForce remains while the two around it are removed.
  EXPECT_EQ(Filter(&CXMLTagFilterBase::FilterFunctionsDocument,
                   LR"(defaultFunctionId='1'>
      <Functions moduleId='m'>
        <StandardFunctions moduleId='m' fdt:name='n'>
          <appId:ApplicationId applicationId='fdtIdentify'/>
          <StandardFunction printableStandardFunction='true' resizableStandardFunction='false'>
            <Status/><appId:ApplicationId applicationId='fdtMainOperation'/>
          </StandardFunction>
        </StandardFunctions>
        <StandardFunction><appId:ApplicationId applicationId='fdtObserve'/></StandardFunction>
        <Function><appId:FDTApplicationIds>
          <appId:ApplicationId applicationId='fdtCalibration'/>
          <appId:ApplicationId applicationId='fdtForce'/>
          <appId:ApplicationId applicationId='fdtNetworkManagement'/>
        </appId:FDTApplicationIds></Function>
      </Functions>)"),
            "FDT(Functions(Functions fdt:name=n label=fdtIdentify("
            "Function label=fdtMainOperation printable=true resizable=false(Status)),"
            "StandardFunction(appId:ApplicationId applicationId=fdtObserve),"
            "Function(appId:FDTApplicationIds(appId:ApplicationId applicationId=fdtForce))))");
  EXPECT_TRUE(log.Contains(
      LogLevel::Warning,
      R"(Replaced element "StandardFunction" with "Function" from FunctionsDocument)"));
  EXPECT_FALSE(log.Contains("Level: 1"));
}

TEST_F(TagFilter, AFailingRuleIsSkippedAndATextThatIsNoXmlStays) {
  // A rule fails on this bare device type and logs an error, yet dtmDevTypeID is still removed, so
  // one failure does not stop the other rules.
  EXPECT_EQ(Filter(&CXMLTagFilterBase::FilterInformationDocument,
                   L"><DtmDeviceTypes><fdt:DtmDeviceType dtmDevTypeID='x'/></DtmDeviceTypes>"),
            "FDT(DtmDeviceTypes(fdt:DtmDeviceType))");
  EXPECT_TRUE(log.Contains(LogLevel::Error, "Invalid function argument"));

  // Text that cannot be parsed comes back untouched. The caller learns of it from the log and not
  // from an exception.
  _bstr_t text = L"no XML";
  CXMLTagFilter_1_2(&status).FilterParameterDocument(text);
  EXPECT_TEXT(text, L"no XML");
  EXPECT_TRUE(log.Contains(LogLevel::Error, "Invalid XML format"));
}

}  // namespace
