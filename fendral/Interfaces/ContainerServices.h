// What a DTM asks of the frame application and of its child DTMs. The three operations on a named
// channel raise their failures; the others log them and answer false or nothing.
#pragma once

#include <vector>

#include "platform/com/Ptr.h"
#include "platform/com/Text.h"
#include "platform/idl/Fdt.h"

class IContainerServices {
 public:
  virtual ~IContainerServices() = default;

  virtual com::Ptr<IFdtContainer> GetContainer() = 0;

  virtual bool OpenActiveXRequest(const _bstr_t& functionCall) = 0;
  // A decoupled request reaches the frame after the current call into the DTM has returned.
  virtual bool CloseActiveXRequest(const _bstr_t& invokeId, bool decoupled) = 0;
  virtual _bstr_t UserDialog(const _bstr_t& dialog) = 0;

  virtual bool LockDataSet() = 0;
  virtual bool UnlockDataSet() = 0;

  // Every DTM obtained must be handed back.
  virtual com::Ptr<IDtm> GetDTMForSystemTag(const _bstr_t& systemTag) = 0;
  virtual bool ReleaseDTMForSystemTag(const _bstr_t& systemTag) = 0;
  virtual bool IsProtocolRequired(const _bstr_t& childSystemTag, const _bstr_t& protocolId) = 0;
  // Appends the children's system tags.
  virtual void GetLinkedDTMs(const _bstr_t& systemTag, const _bstr_t& channelPath,
                             std::vector<_bstr_t>& children) = 0;

  virtual void GetChildren(const _bstr_t& channelName, std::vector<_bstr_t>& children) = 0;
  virtual void DeleteChild(const _bstr_t& channelName, const _bstr_t& child) = 0;
  virtual _bstr_t CreateChild(const _bstr_t& channelName, const _bstr_t& childDocument) = 0;
};
