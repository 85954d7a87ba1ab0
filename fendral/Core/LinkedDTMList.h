// The DTM's own picture of the child DTMs below one of its channels. Only the frame's thread uses
// it.
#pragma once

#include <memory>

#include "fendral/Interfaces/ContainerServices.h"

class CBusInformation;

class CLinkedDTM {
 public:
  virtual ~CLinkedDTM() = default;

  // Answers whether the child could be read.
  virtual bool Initialize(const _bstr_t& systemTag, std::unique_ptr<CBusInformation> information,
                          IContainerServices* services) = 0;

  // The address is the XML of the bus information. The child must take it, or an error is raised.
  virtual void SetBusAddress(const _bstr_t& address) = 0;
  virtual _bstr_t GetBusAddress() const = 0;
  virtual _bstr_t GetTag() const = 0;
  virtual _bstr_t GetDeviceTypeName() const = 0;
};

class CLinkedDTMList {
 public:
  virtual ~CLinkedDTMList() = default;

  virtual void SetContainerServices(IContainerServices* services) = 0;
  // Leaves out the children that cannot be read.
  virtual void Refresh(const _bstr_t& systemTag, const _bstr_t& channelPath,
                       const _bstr_t& protocolId) = 0;
  virtual void Clear() = 0;

  virtual long GetCount() const = 0;
  // Raises InvalidIndex. The entry is shared, because a call to its child may clear the list.
  virtual std::shared_ptr<CLinkedDTM> GetAt(long index) const = 0;
};
