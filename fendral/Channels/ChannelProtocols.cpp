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
_bstr_t CChannel::GetProtocolsText() {
  if (protocols_.IsEmpty()) {
    return {};
  }
  const _bstr_t text = protocols_.GetXML();
  if (!context_->IsKnownValid(text)) {
    const Location method = "CChannel::GetSupportedProtocolsXML";
    const auto validate = [&] { GetXmlLoader()->Validate(method.Format(), text, Validation::On); };
    if (RunLogged(this, validate, method)) {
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
