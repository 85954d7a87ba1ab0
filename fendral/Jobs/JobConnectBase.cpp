#include "fendral/Jobs/JobConnectBase.h"

#include "fendral/Base/CatchLadders.h"
#include "fendral/Base/Conversions.h"
#include "fendral/Xml/XMLLoader.h"
#include "fendral/Xml/XMLUtilities.h"

namespace {

constexpr wchar_t kParentVersionTemplate[] =
    LR"(<?xml version='1.0'?><FDT xmlns='x-schema:FDTConnectResponseSchema.xml')"
    LR"( xmlns:dtmInfo='x-schema:DTMInformationSchema.xml')"
    LR"( xmlns:fdt='x-schema:FDTDataTypesSchema.xml')"
    LR"( xmlns:appId='x-schema:FDTApplicationIdSchema.xml'>)"
    L"\t<ParentVersion>"
    L"\t\t<dtmInfo:FDTVersion major='0' minor='0' release='0' build='0'/>"
    L"\t</ParentVersion></FDT>";

_bstr_t BuildParentVersion(const FdtVersion& version) {
  const xml::Document document = LoadValidatedXml(kParentVersionTemplate);
  const auto set = [&](const wchar_t* name, unsigned value) {
    CXMLUtilities::SetAttributeValue(document, L"//dtmInfo:FDTVersion", name,
                                     CConversions::to_string(value));
  };
  set(L"major", version.major);
  set(L"minor", version.minor);
  set(L"release", version.release);
  set(L"build", version.build);
  return xml::GetXml(document);
}

}  // namespace

void CJobConnectBase::InitializeBase(const _bstr_t& invokeId, IFdtCommunicationEvents* callback) {
  connection_.reset();
  invokeId_ = _bstr_t();
  if (com::IsEmpty(invokeId) || !callback) {
    throw CBaseException("CJobConnectBase::InitializeBase", ErrorCode::InvalidArgument);
  }
  invokeId_ = invokeId;
  connection_ = CreateConnection(callback);
}

ConnectionPtr CJobConnectBase::CreateConnection(IFdtCommunicationEvents* callback) {
  const auto connection = std::make_shared<CConnection>();
  connection->Initialize(callback);
  return connection;
}

void CJobConnectBase::Execute() {
  const CBaseException error =
      RunCatching("CJobConnectBase::Execute", [&] { DoExecute(parentVersion_); });
  if (error.IsSet()) {
    SetResult(false, AnswerFailure(error));
  }
}

void CJobConnectBase::SetResult(bool success, const _bstr_t& answer) {
  answer_ = answer;
  if (success) {
    GetEnvironment()->GetConnectionList()->AddConnection(connection_);
    OnConnectionListed();
  }
  PostResponse();
}

void CJobConnectBase::SendResponse() {
  if (!connection_) {
    return;
  }
  const LogSource dtm = GetEnvironment()->GetOwner();
  const auto callback = connection_->GetCallback();
  com::Ptr<IFdtCommunicationEvents2> callback2;
  _bstr_t version;
  if (parentVersion_.Compare({}) > 0 &&
      (callback2 = com::TryQuery<IFdtCommunicationEvents2>(callback))) {
    version = RunLogged(dtm, [&] { return BuildParentVersion(parentVersion_); });
  }
  RunLogged(dtm, [&] {
    if (com::IsEmpty(version)) {
      callback->OnConnectResponse(invokeId_, answer_);
    } else {
      callback2->OnConnectResponse2(invokeId_, version, answer_);
    }
    // Only a connection that is still listed comes back to this thread to drop the proxy.
    if (GetEnvironment()->GetConnectionList()->Contains(connection_->GetId())) {
      connection_->Optimize();
    }
  });
}
