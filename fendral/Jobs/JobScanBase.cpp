#include "fendral/Jobs/JobScanBase.h"

#include "fendral/Base/CatchLadders.h"
#include "fendral/Xml/XMLLoader.h"
#include "fendral/Xml/XMLUtilities.h"
#include "platform/com/Scoped.h"

namespace {

constexpr wchar_t kEmptyResult[] =
    LR"(<?xml version='1.0' ?><TopologyScan xmlns='x-schema:DTMTopologyScanSchema.xml'/>)";

// A job takes itself out under the lock before it can be destroyed.
struct RunningScan {
  CCriticalSection lock;
  CJobScanBase* job = nullptr;
};

RunningScan& GetRunningScan() {
  static com::NeverDestroyed<RunningScan> running;
  return *running;
}

}  // namespace

void CJobScanBase::InitializeBase(const _bstr_t& reference, const _bstr_t& request,
                                  bool cancelAllowed) {
  if (com::IsEmpty(reference)) {
    throw CBaseException("CJobScanBase::InitializeBase", ErrorCode::InvalidArgument);
  }
  reference_ = reference;
  cancelAllowed_ = cancelAllowed;
  ReadRequest(request);
}

void CJobScanBase::ReadRequest(const _bstr_t& request) {
  using CXMLUtilities::GetNodeValue;
  ranges_.clear();
  scanMode_ = ScanMode::Unknown;
  busCategory_ = L"";
  if (com::IsEmpty(request)) {
    return;
  }
  const xml::Document document = LoadValidatedXml(request);
  busCategory_ = GetNodeValue(document, L"//@fdt:busCategory");
  scanMode_ = StringToScanMode(GetNodeValue(document, L"//@scanMode"));
  for (const xml::Node& range : xml::SelectNodes(document, L"//BusAddressRange")) {
    ranges_.push_back(
        {GetNodeValue(range, L"./@busAddressBegin"), GetNodeValue(range, L"./@busAddressEnd")});
  }
}

void CJobScanBase::Execute() {
  const Location method = "CJobScanBase::Execute";
  if (!target_) {
    throw CBaseException(method, ErrorCode::NotInitialized);
  }
  SetRunningScan(this);
  const com::ScopeExit clear([&] { ClearRunningScan(this); });
  // The frame and the log learn that the scan failed, but not why.
  if (!com::Attempt([&] { DoExecute(); }) && !IsAborted()) {
    const CBaseException error(method, ErrorCode::ScanFailed);
    target_->SignalError(error.GetErrorText());
    LogException({}, error);
    SetResult(scanMode_ == ScanMode::Unknown ? kEmptyResult : L"");
  }
}

void CJobScanBase::SetResult(const _bstr_t& result) {
  ClearRunningScan(this);
  if (!IsAborted()) {
    result_ = result;
    PostResponse();
  }
}

void CJobScanBase::SendResponse() {
  if (!IsAborted()) {
    target_->SignalScanResponse(reference_, result_);
  }
}

void CJobScanBase::SetRunningScan(CJobScanBase* job) {
  RunningScan& running = GetRunningScan();
  const CAutoLock lock(running.lock);
  running.job = job;
}

void CJobScanBase::ClearRunningScan(const CJobScanBase* job) {
  RunningScan& running = GetRunningScan();
  const CAutoLock lock(running.lock);
  if (running.job == job) {
    running.job = nullptr;
  }
}

bool CJobScanBase::CancelRunningScan(const _bstr_t& reference) {
  RunningScan& running = GetRunningScan();
  const CAutoLock lock(running.lock);
  CJobScanBase* job = running.job;
  if (!job || !job->IsCancelable() || !com::Equals(job->reference_, reference)) {
    return false;
  }
  job->aborted_ = true;
  return true;
}
