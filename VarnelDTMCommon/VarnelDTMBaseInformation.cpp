// The documents in which the DTM describes itself.
#include "VarnelDTMCommon/DeviceLog.h"
#include "VarnelDTMCommon/VarnelDTMBase.h"
#include "fendral/Base/LanguageSupport.h"
#include "fendral/Documents/DTMInformationDocumentImpl.h"
#include "fendral/HART/HartProtocol.h"

namespace {

// Reported twice by Callback_GetDTMInformation, for the DTM as a whole and for its device type, so
// one edit here changes both entries.
constexpr wchar_t kVersion[] = L"1.0.0.5";
constexpr wchar_t kDate[] = L"2023-10-26";

// Callback_GetDTMInformation loads this skeleton and then supplies names, versions and formats.
// The single DtmDeviceType element is the one the method asks for at index 0.
constexpr wchar_t kInformation[] =
    LR"(<?xml version='1.0' ?>
<?xml-stylesheet type='text/xsl' href='DTMStyleSheet.xsl'?>
<FDT xmlns='x-schema:DTMInformationSchema.xml'
     xmlns:fdt='x-schema:FDTDataTypesSchema.xml'
     xmlns:fdtappid='x-schema:FDTApplicationIdSchema.xml'>
  <DtmInfo>
    <FDTVersion major='1' minor='2'/>
    <fdt:VersionInformation name='' version='' vendor='' date=''/>
    <DtmDeviceTypes>
      <fdt:DtmDeviceType>
        <fdt:VersionInformation name='' version='' vendor='' date=''/>
        <fdt:SupportedLanguages>
          <fdt:LanguageId languageId='1033'/>
        </fdt:SupportedLanguages>
        <fdt:BusCategories/>
      </fdt:DtmDeviceType>
    </DtmDeviceTypes>
  </DtmInfo>
</FDT>)";

// Handed out unchanged. This text and the bus category added in Callback_GetDTMInformation both
// declare HART, so a change of protocol has to be made in both places.
constexpr wchar_t kIdentification[] =
    LR"(<?xml version='1.0' ?>
<FDT xmlns:DevId='x-schema:FDTHARTDeviceTypeIdentSchema.xml'
     xmlns:hartident='x-schema:FDTHARTIdentSchema.xml'
     xmlns:fdt='x-schema:FDTDataTypesSchema.xml'
     xmlns:ident='x-schema:DTMIdentSchema.xml'>
  <DevId:DeviceIdentifications fdt:busCategory='036D1498-387B-11D4-86E1-00E0987270B9'>
    <DevId:DeviceIdentification hartident:idDTMSupportLevel='genericSupport'>
      <DevId:IdBusProtocol hartident:busProtocol='HART'/>
      <DevId:IdTypeID hartident:identNumber='2991'/>
    </DevId:DeviceIdentification>
  </DevId:DeviceIdentifications>
</FDT>)";

// Each locale refers by its code to a language element, whose lcid is the Windows language id in
// decimal: 'pt' stands for 1046. A further language therefore needs an entry under languages and a
// locale in each string.
constexpr wchar_t kLocalization[] =
    LR"xml(<?xml version='1.0'?>
<localization>
  <metadata>
    <version number='1.0'>
      <date>2006-12-06</date>
      <comment/>
    </version>
    <languages>
      <language lcid='1033' code='en'>English - United States</language>
      <language lcid='1046' code='pt'>Portuguese - Brazil</language>
    </languages>
  </metadata>
  <descriptions>
    <string key='FunctionName1'>
      <locale code='en'>Test Request (en_US)</locale>
      <locale code='pt'>Test Request (pt_br)</locale>
    </string>
  </descriptions>
</localization>)xml";

}  // namespace

// A call with the language already in use does nothing, so the texts are not parsed again.
void VarnelDTMBase::Callback_SetLanguage(const _bstr_t& languageId) {
  if (!com::Equals(languageId, GetLanguageSupport()->GetLanguage())) {
    constexpr bool kKeepExisting = false;
    GetLanguageSupport()->SetLanguageFromString(kLocalization, languageId, kKeepExisting);
  }
}

// The template must be loaded first, because the later calls complete the document it provides.
void VarnelDTMBase::Callback_GetDTMInformation(CDTMInformationDocumentImpl& document) {
  // Written at Trace level whatever the text says: it marks the entry into the method, not a
  // fault.
  LogFromDevice(LogLevel::Trace, L"VarnelDTMBase::Callback_GetDTMInformation",
                L"..... Warning ..... entering Callback_GetDTMInformation");
  document.LoadTemplate(kInformation);
  document.SetFdtVersion(1, 2, 1, 0);
  document.SetVersionInformation(kDeviceName, kManufacturer, kVersion, kDate);

  CDeviceType deviceType;
  // Without a device type at index 0 the document keeps just the general information, and no error
  // is raised.
  if (document.GetDeviceType(0, deviceType)) {
    deviceType.SetVersionInfo(GetDeviceTypeName(), kManufacturer, kVersion, kDate);
    // A frame takes an untyped bus category for a required one, and looks for a HART parent.
    deviceType.AddBusCategory(kHartProtocolId, L"HART", CommunicationType::Supported);
    deviceType.SetDtmDevTypeID(GetDtmDevTypeID());
    deviceType.SetDtmDevTypeIDVersion(1);
    // The same id is given as the current format and as a fully supported one, which declares that
    // the DTM can load the data sets it writes.
    deviceType.AddCurrentDataSetFormat(GetDataSetFormatID(), L"");
    deviceType.AddSupportedDataSetFormat(GetDataSetFormatID(), LevelOfSupport::Full, L"");
  }
}

// Both arguments are ignored: the answer is the same for whichever device type is asked about.
_bstr_t VarnelDTMBase::Callback_GetDeviceIdentification(CDeviceType&, const _bstr_t&) {
  return kIdentification;
}
