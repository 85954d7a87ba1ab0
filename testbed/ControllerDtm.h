// The registered controller DTM, under a frame's control.
#pragma once

#include "testbed/DtmDriver.h"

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
};

}  // namespace testbed
