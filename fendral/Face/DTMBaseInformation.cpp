// IDtmInformation and IDtmInformation2, and the schemas that the DTM's documents must satisfy.
#include "fendral/Base/Paths.h"
#include "fendral/Documents/DTMInformationDocumentImpl.h"
#include "fendral/Face/DTMBaseAnswers.h"
#include "fendral/Xml/XMLLoader.h"

void CDTMBase::LoadXMLSchemas() {
  const _bstr_t folder = Core().GetXMLSchemaPath();
  // Without a folder no schemas are added, and that is no error.
  if (!com::IsEmpty(folder)) {
    GetXmlLoader()->AddSchemasFromDirectory(folder, true);
  }
}

_bstr_t CDTMBase::GetDTMInformation() {
  _bstr_t text = Callback_GetDTMInformationXML();
  // A text that the device supplies wins as it is. Only if it is empty does the device fill in a
  // document object, which then yields the text.
  if (com::IsEmpty(text)) {
    CDTMInformationDocumentImpl document;
    document.SetContext(this);
    Callback_GetDTMInformation(document);
    text = document.GetXML();
  }
  // The core gets the text before _GetInformation validates it, thus before a filter may have
  // reduced it.
  Core().SetDTMInformation(text);
  return text;
}

HRESULT CDTMBase::_GetInformation(BSTR* information) noexcept {
  const Location method = "CDTMBase::_GetInformation";
  const auto build = [&](_bstr_t& document) {
    document = GetDTMInformation();
    ValidateOrFilter(method, document, &CXMLTagFilterBase::FilterInformationDocument);
  };
  return AnswerText(method, DtmOperation::Information, information, build,
                    L"Returned information XML");
}

HRESULT CDTMBase::_GetDeviceIdentificationInformation(BSTR deviceType, BSTR protocolId,
                                                      BSTR* identification) noexcept {
  const Location method = "CDTMBase::_GetDeviceIdentificationInformation";
  return AnswerText(method, DtmOperation::Information2, identification, [&](_bstr_t& document) {
    CDeviceType type(com::FromBstr(deviceType), this);
    const _bstr_t protocol = com::FromBstr(protocolId);
    // A refusal is signalled to the frame and not thrown, so the method answers S_OK with a text
    // that was never filled. The device is asked about the type only once the protocol is known to
    // fit.
    if (!type.HasProtocol(protocol)) {
      SignalErrorText(ErrorCode::ProtocolNotSupported);
    } else if (!Callback_AcceptDeviceType(type)) {
      SignalErrorText(ErrorCode::DeviceTypeNotSupported);
    } else {
      document = Callback_GetDeviceIdentification(type, protocol);
      // A missing schema is reported, but the identification is already filled and is handed out
      // all the same.
      if (!FileExists(CombinePath(core_->GetXMLSchemaPath(), protocol))) {
        SignalErrorText(ErrorCode::ProtocolSchemaNotFound);
      }
    }
  });
}
