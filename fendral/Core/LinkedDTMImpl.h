// One entry of the linked-DTM list, as the child's parameter document last described it.
#pragma once

#include "fendral/Core/LinkedDTMList.h"
#include "fendral/Documents/BusInformation.h"

// Initialize must come first: it takes over the bus information, which the address methods use
// without a null check. The services are not owned and must outlive the entry. The tag and type
// name are copies that change when the child is read again.
class CLinkedDTMImpl final : public CLinkedDTM {
 public:
  bool Initialize(const _bstr_t& systemTag, std::unique_ptr<CBusInformation> information,
                  IContainerServices* services) override;

  void SetBusAddress(const _bstr_t& address) override;
  _bstr_t GetBusAddress() const override { return information_->GetXML(); }
  _bstr_t GetTag() const override { return tag_; }
  _bstr_t GetDeviceTypeName() const override { return deviceTypeName_; }

 private:
  bool ReadChildData();

  IContainerServices* services_ = nullptr;
  _bstr_t systemTag_;
  std::unique_ptr<CBusInformation> information_;
  _bstr_t tag_;
  _bstr_t deviceTypeName_;
};
