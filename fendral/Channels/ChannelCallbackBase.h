// The device's hooks into its channels. One object serves all the channels of a DTM.
#pragma once

#include "platform/com/Text.h"

class CDTMProxy;
class CDtmDeviceList;

class CChannelCallbackBase {
 public:
  virtual ~CChannelCallbackBase() = default;

  // A channel parameter document, or "UNSUPPORTED", or the empty text to let the channel answer.
  virtual _bstr_t GetChannelParameters(const _bstr_t& /*channelId*/,
                                       const _bstr_t& /*protocolId*/) {
    return L"";
  }
  virtual bool ValidateChannelParameters(const _bstr_t& /*channelId*/,
                                         const _bstr_t& /*protocolId*/,
                                         const _bstr_t& /*parameters*/) {
    return true;
  }

  virtual bool ValidateChild(const _bstr_t& /*channelId*/, CDTMProxy& /*child*/, bool /*added*/) {
    return true;
  }
  virtual void OnChildChanged(const _bstr_t& /*channelId*/, CDTMProxy& /*child*/, bool /*added*/) {}

  // The frame gets the list back with the changes made here.
  virtual void OnSetChildrenAddresses(const _bstr_t& /*channelId*/, CDtmDeviceList& /*devices*/) {}
};
