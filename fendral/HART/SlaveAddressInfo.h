// The bus information of a HART device: its polling address.
#pragma once

#include "fendral/Documents/BusInformation.h"

class CSlaveAddressInfo final : public CBusInformation {
 public:
  CSlaveAddressInfo() : CBusInformation(GetProtocol()) {}

  std::unique_ptr<CBusInformation> Clone() const override;

 private:
  static const Protocol& GetProtocol();
};
