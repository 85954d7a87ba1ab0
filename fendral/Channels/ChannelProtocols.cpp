// The protocols of a channel.
#include "fendral/Channels/Channel.h"

HRESULT CChannel::AddSupportedProtocol(BSTR protocolId, BSTR protocolName) noexcept {
  Run("CChannel::AddSupportedProtocol", kAnyState,
      [&] { protocols_.Add(com::FromBstr(protocolId), com::FromBstr(protocolName)); });
  return S_OK;
}

HRESULT CChannel::GetSupportedProtocolsXML(BSTR* protocols) noexcept {
  if (protocols_.IsEmpty()) {
    return AnswerNotInitialized(protocols);
  }
  return AnswerText("CChannel::GetSupportedProtocolsXML", kAnyState, protocols,
                    [&] { return GetProtocolsText(); });
}

// Empty without protocols. A document that its schema refuses is logged, and answered all the same.
// Without schemas the loader only parses and warns, so that result is not kept. The schema cache
// changes on the frame's thread only, so it stays as it is during the validation.
_bstr_t CChannel::GetProtocolsText() {
  if (protocols_.IsEmpty()) {
    return {};
  }
  const _bstr_t text = protocols_.GetXML();
  if (!context_->IsKnownValid(text)) {
    const Location method = "CChannel::GetSupportedProtocolsXML";
    const bool withSchemas = GetXmlLoader()->GetSchemaCache();
    const auto validate = [&] { GetXmlLoader()->Validate(method.Format(), text, Validation::On); };
    if (RunLogged(this, validate, method) && withSchemas) {
      context_->SetKnownValid(text);
    }
  }
  return text;
}

// Raises InvalidXmlFormat when the schema refuses the protocols document.
bool CChannel::IsProtocolSupported(const _bstr_t& protocolId) {
  const _bstr_t text = GetProtocolsText();
  if (!com::IsEmpty(text) && !context_->IsKnownValid(text)) {
    LoadValidatedXml(text);
  }
  return protocols_.Contains(protocolId);
}

void CChannel::RequireProtocol(const Location& method, const _bstr_t& protocolId) {
  if (!IsProtocolSupported(protocolId)) {
    throw CBaseException(method, ErrorCode::ProtocolNotSupported, protocolId);
  }
}
