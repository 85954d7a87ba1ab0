// The bus information of a PROFIBUS DP/V1 device: its address and its part of the master's
// configuration.
#pragma once

#include "fendral/Documents/BusInformation.h"

inline constexpr wchar_t kProfibusDpv1ProtocolId[] = L"036D1499-387B-11D4-86E1-00E0987270B9";

class CMasterSlaveBusInfo final : public CBusInformation {
 public:
  CMasterSlaveBusInfo() : CBusInformation(GetProtocol()) {}

  std::unique_ptr<CBusInformation> Clone() const override;

 private:
  static const Protocol& GetProtocol();
};
