// The registered controller DTM, under a frame's control.
#pragma once

#include "testbed/DtmDriver.h"
#include "testbed/Lookup.h"

namespace testbed {

class ControllerDtm : public DtmDriver {
 public:
  static constexpr wchar_t kProgId[] = L"VarnelPLC.DTMCore";
  static constexpr long kChannelCount = 192;

  explicit ControllerDtm(com::Ptr<Frame> frame) : DtmDriver(std::move(frame), CreateDtm(kProgId)) {}

  // As the parameter view does it. Never set communication before this.
  void SetAddress(const _bstr_t& address, const _bstr_t& port) {
    SetItem(L"IPAddress", address);
    SetItem(L"PortNumber", port);
    SetItem(L"ApplyChanges");
  }

  // Such as "127.0.0.1, port 502". Edits count, also before they are applied.
  std::wstring DescribeAddress() {
    const _bstr_t values = GetItem(L"CompleteDataSet");
    return Lookup(values, L"//*[@tag='IPAddress']/@value") + L", port " +
           Lookup(values, L"//*[@tag='PortNumber']/@value");
  }

  // The same of a second DTM, in a frame of its own, that loads what this one saves.
  std::wstring DescribeSavedAddress() {
    ControllerDtm reloaded(com::Make<Frame>());
    reloaded.Load(Save());
    reloaded.Config();
    return reloaded.DescribeAddress();
  }
};

}  // namespace testbed
