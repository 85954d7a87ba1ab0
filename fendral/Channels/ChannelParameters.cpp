// A channel's parameter document, and the values of it that live in the data set.
#include <stdexcept>

#include "fendral/Base/Paths.h"
#include "fendral/Channels/Channel.h"
#include "fendral/DataSet/DataSetLock.h"
#include "fendral/DataSet/PersistenceManager.h"
#include "fendral/Xml/XMLUtilities.h"

namespace {

using com::FromBstr;
using CXMLUtilities::GetNodeValue;
using CXMLUtilities::SetNodeValue;

constexpr wchar_t kParameterTemplate[] =
    LR"(<?xml version='1.0'?><FDT xmlns='x-schema:FDTBasicChannelParameterSchema.xml')"
    LR"( xmlns:fdt='x-schema:FDTDataTypesSchema.xml'>)"
    L"\t<FDTChannelType>\t\t<fdt:VersionInformation name='' />\t</FDTChannelType>"
    L"\t<FDTBasicChannel fdt:tag='CHANNEL_TAG' fdt:id='CHANNEL_ID' /></FDT>";
constexpr wchar_t kTemplateTag[] = L"CHANNEL_TAG";
constexpr wchar_t kIdPath[] = L"/FDT/*/@fdt:id";

// A value's name in the repository and its place in a document.
struct Property {
  const wchar_t* name;
  const wchar_t* path;
};

constexpr Property kTag = {L"tag", L"/FDT/*/@fdt:tag"};
// These two are kept for process-value channels only.
constexpr Property kProtection = {L"protectedByChannelAssignment",
                                  L"/FDT/*/@protectedByChannelAssignment"};
constexpr Property kFrameTag = {L"frameApplicationTag", L"//@frameApplicationTag"};

}  // namespace

HRESULT CChannel::GetInterfaceFlags(long* flags) noexcept {
  return com::Guard([&] { *com::Require(flags) = flags_; });
}

HRESULT CChannel::GetChannelId(BSTR* channelId) noexcept {
  return AnswerText("CChannel::GetChannelId", kAnyState, channelId, [&] { return id_; });
}

HRESULT CChannel::SetChannelId(BSTR channelId) noexcept {
  const Location method = "CChannel::SetChannelId";
  Run(method, kAnyState, [&] {
    const _bstr_t id = FromBstr(channelId);
    if (com::Equals(id, id_)) {
      return;
    }
    if (!com::IsEmpty(id_)) {
      Log(LogLevel::Warning, this, method, L"Channel ID ignored. Already set!", id);
      return;
    }
    // A channel without an id still has the template, whose only value is the tag.
    id_ = id;
    SetProperty(kTag.name, kTemplateTag);
  });
  return S_OK;
}

HRESULT CChannel::GetChannelTag(BSTR* tag) noexcept {
  return AnswerText("CChannel::GetChannelTag", kAnyState, tag,
                    [&] { return GetProperty(kTag.name); });
}

HRESULT CChannel::SetChannelTag(BSTR tag) noexcept {
  Run("CChannel::SetChannelTag", kAnyState, [&] { SetProperty(kTag.name, FromBstr(tag)); });
  return S_OK;
}

HRESULT CChannel::IsChannelProtected(VARIANT_BOOL* isProtected) noexcept {
  return AnswerFlag("CChannel::IsChannelProtected", kAnyState, isProtected, [&] {
    return HasMode(ChannelMode::kProcessValue) &&
           CConversions::to_bool(GetProperty(kProtection.name));
  });
}

bool CChannel::IsProtected() {
  VARIANT_BOOL isProtected = VARIANT_FALSE;
  IsChannelProtected(&isProtected);
  return CConversions::from_variant_bool(isProtected);
}

HRESULT CChannel::SetParameterXML(BSTR parameters) noexcept {
  if (com::IsEmpty(id_)) {
    return ToHResult(ErrorCode::NotInitialized);
  }
  if (IsProtected()) {
    return ToHResult(ErrorCode::ChannelProtected);
  }
  const bool taken = Run("CChannel::SetParameterXML", kAnyState, [&] {
    parameters_ = ValidateChannelParameters(FromBstr(parameters), Validation::Off);
    StoreChannelProperties(parameters_);
  });
  return taken ? S_OK : ToHResult(ErrorCode::InvalidXmlFormat);
}

HRESULT CChannel::GetParameterXML(BSTR* parameters) noexcept {
  if (com::IsEmpty(id_)) {
    return AnswerNotInitialized(parameters);
  }
  return AnswerText("CChannel::GetParameterXML", kAnyState, parameters, [&] {
    RefreshParameterDocument();
    return xml::GetXml(parameters_);
  });
}

HRESULT CChannel::GetChannelPath(BSTR* channelPath) noexcept {
  return AnswerText("CChannel::GetChannelPath", DtmOperation::FdtChannel, channelPath,
                    [&] { return CombineUrl(GetOwner()->GetStatus()->GetSystemTag(), id_); });
}

HRESULT CChannel::GetChannelParameters(BSTR, BSTR protocolId, BSTR* parameters) noexcept {
  const Location method = "CChannel::GetChannelParameters";
  return AnswerText(method, DtmOperation::FdtChannel, parameters, [&] {
    const _bstr_t protocol = FromBstr(protocolId);
    _bstr_t answer = callback_ ? callback_->GetChannelParameters(id_, protocol) : _bstr_t();
    if (!com::IsEmpty(answer)) {
      return com::EqualsIgnoringCase(answer, L"UNSUPPORTED") ? _bstr_t() : answer;
    }
    if (IsProtocolSupported(protocol)) {
      GetParameterXML(answer.GetAddress());
      return answer;
    }
    const xml::Document basic = CreateParameterTemplate();
    FillIn(basic);
    Log(LogLevel::Warning, this, method,
        L"Protocol is not supported. Did you forget to call AddSupportedProtocol()?", protocol);
    return xml::GetXml(basic);
  });
}

HRESULT CChannel::SetChannelParameters(BSTR, BSTR protocolId, BSTR parameters,
                                       VARIANT_BOOL* result) noexcept {
  const Location method = "CChannel::SetChannelParameters";
  // Two frames, because the user is to hear of a refusal by the state as well.
  return AnswerFlag(method, kAnyState, result, [&] {
    const bool taken = Run(method, DtmOperation::FdtChannel, [&] {
      const CDataSetLock lock(GetOwner()->GetPersistenceManager());
      if (!lock) {
        throw CBaseException(method, ErrorCode::DataSetCannotBeLocked);
      }
      AcceptChannelParameters(method, FromBstr(protocolId), FromBstr(parameters));
      GetOwner()->GetNotification()->SignalSaveRequest();
    });
    if (!taken) {
      const CBaseException refusal(method, ErrorCode::ChannelParametersNotAccepted);
      GetOwner()->GetNotification()->SignalError(refusal.GetErrorText());
    }
    return taken;
  });
}

// Takes the values and leaves the channel's own document as it is.
void CChannel::AcceptChannelParameters(const Location& method, const _bstr_t& protocolId,
                                       const _bstr_t& parameters) {
  const xml::Document document = ValidateChannelParameters(parameters, Validation::On);
  if (!com::Equals(GetNodeValue(document, kIdPath), id_)) {
    throw CBaseException("CChannel::ValidateChannelParameters", ErrorCode::InvalidXmlFormat,
                         parameters);
  }
  if (GetCallback() && !callback_->ValidateChannelParameters(id_, protocolId, parameters)) {
    throw CBaseException(method, ErrorCode::ChannelParametersNotAccepted, id_);
  }
  RequireProtocol(method, protocolId);
  StoreChannelProperties(document);
}

xml::Document CChannel::CreateParameterTemplate() { return LoadXml(kParameterTemplate); }

xml::Document CChannel::ValidateChannelParameters(const _bstr_t& parameters,
                                                  Validation validation) {
  xml::Document document = GetXmlLoader()->LoadFromString(parameters, validation, NoNamespaces());
  const _bstr_t tag = GetNodeValue(document, kTag.path);
  if (com::Contains(tag, L"/")) {
    throw CBaseException("CChannel::ValidateChannelParameters", ErrorCode::InvalidTagCharacter,
                         tag);
  }
  return document;
}

void CChannel::RefreshParameterDocument() {
  if (!parameters_) {
    parameters_ = CreateParameterTemplate();
  }
  FillIn(parameters_);
}

void CChannel::FillIn(const xml::Document& document) const {
  SetNodeValue(document, kIdPath, id_);
  LoadChannelProperties(document);
}

void CChannel::StoreChannelProperties(const xml::Document& document) const {
  if (HasMode(ChannelMode::kProcessValue)) {
    // The flag comes first: a malformed one fails the call, which must then have stored nothing.
    if (const _bstr_t flag = GetNodeValue(document, kProtection.path); !com::IsEmpty(flag)) {
      SetProperty(kProtection.name, CConversions::to_string(CConversions::to_bool(flag)));
    }
    if (const _bstr_t tag = GetNodeValue(document, kFrameTag.path); !com::IsEmpty(tag)) {
      SetProperty(kFrameTag.name, tag);
    }
  }
  SetProperty(kTag.name, GetNodeValue(document, kTag.path));
}

void CChannel::LoadChannelProperties(const xml::Document& document) const {
  SetNodeValue(document, kTag.path, GetProperty(kTag.name));
  if (!HasMode(ChannelMode::kProcessValue)) {
    return;
  }
  for (const Property& property : {kProtection, kFrameTag}) {
    try {
      SetNodeValue(document, property.path, GetProperty(property.name));
    } catch (const std::runtime_error&) {
      // The value was never stored.
    }
  }
}

_bstr_t CChannel::MakePropertyKey(const wchar_t* name) const {
  return L"ChannelProperty::" + id_ + L"::" + name;
}

_bstr_t CChannel::GetProperty(const wchar_t* name) const {
  return GetOwner()->GetPersistenceManager().GetRepository().GetValue(MakePropertyKey(name));
}

void CChannel::SetProperty(const wchar_t* name, const _bstr_t& value) const {
  GetOwner()->GetPersistenceManager().GetRepository().SetValue(MakePropertyKey(name),
                                                               com::CStr(value));
}
