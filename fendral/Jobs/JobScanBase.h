// A scan for the devices behind a channel. It answers the DTM, not a child, and can be cancelled
// while it is the running scan of the process.
#pragma once

#include <atomic>
#include <vector>

#include "fendral/Base/Enumerations.h"
#include "fendral/Interfaces/DTMNotification.h"
#include "fendral/Jobs/CommonJobBase.h"

struct BusAddressRange {
  _bstr_t begin;
  _bstr_t end;
};

class CJobScanBase : public CCommonJobBase {
 public:
  // Answers whether the running scan has exactly this reference and is now aborted.
  static bool CancelRunningScan(const _bstr_t& reference);

  void Execute() override;
  void SendResponse() override;

  virtual bool IsCancelable() const { return cancelAllowed_; }
  virtual bool IsAborted() const { return aborted_; }

  ScanMode GetScanMode() const { return scanMode_; }
  const _bstr_t& GetBusCategory() const { return busCategory_; }
  const std::vector<BusAddressRange>& GetBusAddressRanges() const { return ranges_; }

 protected:
  CJobScanBase(IJobEnvironment* environment, IDTMNotification* target)
      : CCommonJobBase(environment), target_(target) {}

  // A topology scan has an empty request. Raises InvalidArgument and InvalidXmlFormat.
  void InitializeBase(const _bstr_t& reference, const _bstr_t& request, bool cancelAllowed);

  // Ends with SetResult, or throws.
  virtual void DoExecute() = 0;
  void SetResult(const _bstr_t& result);

 private:
  static void SetRunningScan(CJobScanBase* job);
  static void ClearRunningScan(const CJobScanBase* job);

  void ReadRequest(const _bstr_t& request);

  IDTMNotification* const target_;
  bool cancelAllowed_ = false;
  std::atomic<bool> aborted_ = false;
  _bstr_t reference_;
  _bstr_t result_;
  ScanMode scanMode_ = ScanMode::Unknown;
  std::vector<BusAddressRange> ranges_;
  _bstr_t busCategory_;
};
