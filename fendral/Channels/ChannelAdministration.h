// How the device part of a DTM creates its channels and registers them.
#pragma once

#include "fendral/Channels/ChannelCallbackBase.h"
#include "fendral/Interfaces/ChannelMode.h"
#include "fendral/Jobs/JobHandler.h"
#include "platform/com/Ptr.h"
#include "platform/idl/Fdt.h"

class IChannelAdministration {
 public:
  virtual ~IChannelAdministration() = default;

  // A channel of this DTM. The flags are ChannelMode bits. The three pointers may be null, and
  // otherwise live as long as the DTM.
  virtual com::Ptr<IFdtChannel> CreateChannel(long flags, IJobHandlerBase* jobHandler,
                                              CChannelCallbackBase* callback,
                                              void* channelData) = 0;
  // Gives the channel its id and enters it into the dictionary.
  virtual void AddChannel(const _bstr_t& name, IFdtChannel* channel) = 0;

  virtual com::Ptr<IFdtChannelCollection> GetChannelDictionary() = 0;
  virtual void ClearChannelDictionary() = 0;
};
