// What a channel needs of its DTM. It is called on the frame's thread only.
#pragma once

#include <memory>

#include "fendral/Interfaces/ContainerServices.h"
#include "fendral/Interfaces/DTMNotification.h"
#include "fendral/Interfaces/DTMStatus.h"

class CPersistenceManager;

class IChannelOwner {
 public:
  virtual ~IChannelOwner() = default;

  // A channel holds the answer throughout each of its calls, because the frame may release the DTM
  // from inside one. Until it is dropped, the DTM may terminate but destroys nothing that the call
  // can be using: itself, what it hands out below, its job handler and its channel callback.
  virtual std::shared_ptr<void> KeepAlive() = 0;

  virtual IDTMStatus* GetStatus() = 0;
  virtual IDTMNotification* GetNotification() = 0;
  virtual IContainerServices* GetContainerServices() = 0;
  virtual CPersistenceManager& GetPersistenceManager() = 0;
};
