#include "fendral/Core/DTMProxy.h"

#include "fendral/Base/CatchLadders.h"
#include "fendral/Core/FrameLink.h"
#include "fendral/Documents/DTMParameterDocumentImpl.h"

namespace {

// The parameter path that stands for the whole document.
constexpr wchar_t kWholeDocument[] = L"FDT";

com::Ptr<IDtmParameter> RequireParameters(const com::Ptr<IDtm>& child, const Location& method) {
  auto parameter = com::Query<IDtmParameter>(child);
  if (!parameter) {
    throw CBaseException(method, ErrorCode::InterfaceNotSupported, L"IDtmParameter");
  }
  return parameter;
}

}  // namespace

com::Ptr<IDtm> CDTMProxy::LoadDTM() {
  if (!child_) {
    child_ = services_->GetDTMForSystemTag(systemTag_);
  }
  if (!child_) {
    throw CBaseException("CDTMProxy::LoadDTM", ErrorCode::DtmNotInTopology);
  }
  return child_;
}

void CDTMProxy::ReleaseDTM() {
  if (child_) {
    services_->ReleaseDTMForSystemTag(systemTag_);
    child_.Reset();
  }
}

void CDTMProxy::GetBusInformation(CDTMParameterDocumentImpl& document) {
  _bstr_t text;
  RequireParameters(LoadDTM(), "CDTMProxy::GetBusInformation")
      ->GetParameters(_bstr_t(kWholeDocument), text.GetAddress());
  document.LoadTemplate(text);
}

void CDTMProxy::SetParameterDocument(const CDTMParameterDocumentImpl& document) {
  const Location method = "CDTMProxy::SetParameterDocument";
  VARIANT_BOOL answer = VARIANT_FALSE;
  const HRESULT result = RequireParameters(LoadDTM(), method)
                             ->SetParameters(_bstr_t(kWholeDocument), document.GetXML(), &answer);
  if (!IsAccepted(result, answer)) {
    throw CBaseException(method, ErrorCode::ParameterDocumentNotAccepted);
  }
}

void CDTMProxy::SetBusInformation(const CBusInformation& information) {
  const Location method = "CDTMProxy::SetBusInformation";
  RunWithContext(method, [&] {
    CDTMParameterDocumentImpl document;
    GetBusInformation(document);
    document.SetBusInformation(information);
    SetParameterDocument(document);

    GetBusInformation(document);
    const std::unique_ptr<CBusInformation> reported = information.Clone();
    document.WriteTo(*reported);
    if (!reported->Compare(information)) {
      throw CBaseException(method, ErrorCode::ParameterDocumentNotAccepted);
    }
  });
}
