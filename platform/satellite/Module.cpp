// The satellite library serves the channel dictionary and registers the framework's type library.
#include "platform/com/Module.h"

#include "platform/satellite/ChannelDictionary.h"
#include "platform/satellite/Resource.h"

com::Module& com::GetModule() {
  static Module module(__uuidof(ChannelDictionary), CreateObject<CChannelDictionary>,
                       {IDR_CHANNEL_DICTIONARY});
  return module;
}
