#include "VarnelDTMCommon/CommJobScan.h"

#include "VarnelDTMCommon/CommJobs.h"
#include "VarnelDTMCommon/DeviceLog.h"
#include "fendral/HART/HartProtocol.h"

namespace {

using CConversions::to_string;

constexpr wchar_t kTopologyWithDevice[] =
    L"<?xml version='1.0'?>\n"
    L"<TopologyScan    xmlns='x-schema:DTMTopologyScanSchema.xml'"
    L"    xmlns:fdthart='x-schema:FDTHARTCommunicationSchema.xml'"
    L"    xmlns:dtminfo='x-schema:DTMInformationSchema.xml'"
    L"    xmlns:fdthartdevice='x-schema:DTMHARTDeviceSchema.xml'"
    L"    xmlns:fdt='x-schema:FDTDataTypesSchema.xml'>\n"
    L"<fdthartdevice:HARTDevice fdthart:manufacturerId='%MANUFACTURER%'"
    L" fdthart:deviceTypeId='%TYPE%' fdt:subDeviceType='' fdthart:shortAddress='0' fdt:tag=''/>\n"
    L"</TopologyScan>";

constexpr wchar_t kEmptyTopology[] =
    L"<?xml version='1.0'?>\n"
    L"<TopologyScan xmlns='x-schema:DTMTopologyScanSchema.xml'"
    L" xmlns:fdtprofidevice='x-schema:DTMHARTDeviceSchema.xml'"
    L" xmlns:dtminfo='x-schema:DTMInformationSchema.xml'"
    L" xmlns:fdt='x-schema:FDTDataTypesSchema.xml'>\n"
    L"</TopologyScan>";

constexpr wchar_t kIdentifications[] =
    LR"(<?xml version='1.0' ?>
<FDT xmlns:DevScanId='x-schema:FDTHARTScanIdentSchema.xml'
     xmlns:hartident='x-schema:FDTHARTIdentSchema.xml'
     xmlns:fdt='x-schema:FDTDataTypesSchema.xml'>
  <DevScanId:ScanIdentifications fdt:busCategory='%PROTOCOL%' resultState='final'>
    %CONTENT%
  </DevScanId:ScanIdentifications>
</FDT>)";

constexpr wchar_t kIdentification[] =
    LR"(<DevScanId:ScanIdentification>
      <DevScanId:IdAddress hartident:shortAddress='0'/>
      <DevScanId:IdBusProtocol hartident:busProtocol='HART'/>
      <DevScanId:IdBusProtocolVersion hartident:universalCommandRevisionLevel='1'/>
      <DevScanId:IdManufacturer hartident:manufacturerIdentificationCode='%MANUFACTURER%'/>
      <DevScanId:IdTypeID hartident:deviceTypeID='%TYPE%'/>
      <DevScanId:IdSoftwareRevision hartident:softwareRevision='1'/>
      <DevScanId:IdHardwareRevision hartident:hardwareRevision='1.0'/>
      <DevScanId:IdTag hartident:tag=''/>
      <DevScanId:IdSerialNumber hartident:deviceID=''/>
      <DevScanId:DeviceCommandRevisionLevel hartident:deviceCommandRevisionLevel='0'/>
      <DevScanId:DeviceFlag hartident:deviceFlag='0'/>
      <DevScanId:ManufacturerSpecificExtension hartident:manufacturerSpecificExtension=''/>
    </DevScanId:ScanIdentification>)";

constexpr wchar_t kNoIdentification[] =
    L"<!--Empty ScanIdentification elements. It means: no device to add as a child.-->";

_bstr_t FillIn(const wchar_t* text, const HartIdentification& device) {
  return com::ReplaceFirst(
      com::ReplaceFirst(text, L"%MANUFACTURER%", to_string(device.manufacturer)), L"%TYPE%",
      to_string(device.deviceType));
}

_bstr_t BuildTopologyScan(const std::optional<HartIdentification>& device) {
  return device ? FillIn(kTopologyWithDevice, *device) : _bstr_t(kEmptyTopology);
}

_bstr_t BuildScanIdentifications(const std::optional<HartIdentification>& device) {
  return com::ReplaceFirst(com::ReplaceFirst(kIdentifications, L"%PROTOCOL%", kHartProtocolId),
                           L"%CONTENT%",
                           device ? FillIn(kIdentification, *device) : _bstr_t(kNoIdentification));
}

}  // namespace

void CCommJobScan::Initialize(const _bstr_t& reference, const _bstr_t& request) {
  LogFromDevice(LogLevel::Trace, L"CCommJobScan::Initialize",
                L"CCommJobScan::Initialize for " + DescribePosition());
  constexpr bool kCancelAllowed = true;
  InitializeBase(reference, request, kCancelAllowed);
}

void CCommJobScan::DoExecute() {
  LogFromDevice(LogLevel::Trace, L"CCommJobScan::DoExecute",
                L"############### CCommJobScan::DoExecute " + DescribePosition());
  if (!link_.CheckController()) {
    throw MakeCommunicationError("CCommJobScan::DoExecute", CommunicationError::NoConnection,
                                 *GetEnvironment());
  }
  const auto device = IdentifyDevice(link_, position_);
  SetResult(GetScanMode() == ScanMode::Unknown ? BuildTopologyScan(device)
                                               : BuildScanIdentifications(device));
}

_bstr_t CCommJobScan::DescribePosition() const {
  return L"RACK=" + to_string(position_.rack) + L" and SLOT=" + to_string(position_.slot);
}
