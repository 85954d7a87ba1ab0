// Setting the DTM and its data set up.
#include "VarnelDTMCommon/VarnelDTMBase.h"

#include "VarnelDTMCommon/DeviceLog.h"
#include "VarnelDTMCommon/LogSetup.h"
#include "fendral/Base/Paths.h"
#include "fendral/DataSet/PersistenceManager.h"
#include "fendral/Documents/DTMParameterDocumentImpl.h"
#include "fendral/Functions/FunctionManagerImpl.h"
#include "fendral/HART/HartProtocol.h"
#include "fendral/Interfaces/ChannelMode.h"
#include "platform/idl/Satellite.h"

namespace {

constexpr wchar_t kDefaultAddress[] = L"192.168.0.1";
constexpr wchar_t kDefaultPort[] = L"1234";

// One-digit slots get a leading zero, so slot 3 reads "Slot 03" and slot 12 "Slot 12". Racks and
// channels are not padded.
_bstr_t MakeChannelName(ChannelPosition position) {
  using CConversions::to_string;
  return L"Rack " + to_string(position.rack) + (position.slot < 10 ? L" Slot 0" : L" Slot ") +
         to_string(position.slot) + L" Channel " + to_string(position.channel);
}

}  // namespace

// Numbers the channels slot by slot, both parts from 0: index 13 becomes slot 1, channel 5, and
// the last index, 191, slot 23, channel 7. The rack keeps its initial value.
VarnelDTMBase::VarnelDTMBase(std::chrono::milliseconds stopWait) : threads_(jobHandler_, stopWait) {
  for (std::size_t i = 0; i < channels_.size(); ++i) {
    channels_[i].position.slot = static_cast<std::uint8_t>(i / kChannelsPerSlot);
    channels_[i].position.channel = static_cast<std::uint8_t>(i % kChannelsPerSlot);
  }
}

void VarnelDTMBase::Callback_InitializeLogging() {
  ConfigureLogging(GetIniFilePath(),
                   CombinePath(GetModuleDirectory(com::ThisModule()), GetLogFileName()));
}

bool VarnelDTMBase::Callback_AcceptDeviceType(CDeviceType& deviceType) {
  // The same name is the default tag, so a subclass that overrides GetDeviceTypeName changes both.
  return com::Equals(deviceType.GetVerInfo_Name(), GetDeviceTypeName());
}

// Runs a second time when the frame starts a new data set after a load has failed.
void VarnelDTMBase::Callback_InitNew(CDeviceType&) {
  InitializeDefaults();
  // The function must not be added again on a second run. The flag is set only after the
  // registration, so one that throws is tried again.
  if (!userInterfaceRegistered_) {
    RegisterUserInterface();
    userInterfaceRegistered_ = true;
  }
  // The channels of an earlier run go first, so that the new ones do not meet their own names in
  // the dictionary.
  ClearChannelDictionary();
  CreateChannels();
}

void VarnelDTMBase::InitializeDefaults() {
  // Sets the applied values only; an edit that is still pending stays. The link has an address of
  // its own, which this does not touch.
  address_.SetValue(kDefaultAddress);
  port_.SetValue(kDefaultPort);
  deviceTag_.SetValue(GetDeviceTypeName());
  for (CEditableParameter* parameter : {&deviceTag_, &address_, &port_}) {
    GetPersistenceManager().AddPersistentObject(parameter->GetPersistence());
  }
}

void VarnelDTMBase::RegisterUserInterface() {
  constexpr long kFunctionId = 1;
  constexpr bool kPrintable = false;
  GetFunctionManager().AddStandardFunction(kFunctionId, FunctionCategory::OfflineParameterize,
                                           L"VarnelPLCGUI.ParameterView", OnlineMode::Always,
                                           kPrintable);
}

void VarnelDTMBase::CreateChannels() {
  const _bstr_t protocolId = kHartProtocolId;
  const _bstr_t protocolName = L"HART";
  for (ChannelAddress& address : channels_) {
    // The channel gets a pointer into channels_, which CJobHandler later casts back to a
    // ChannelAddress. The array is a member of fixed size, so the pointer holds as long as the DTM
    // exists.
    const com::Ptr<IFdtChannel> channel =
        CreateChannel(ChannelMode::kCommunication, &jobHandler_, this, &address);
    com::Check(
        com::Query<IChannelConfiguration>(channel)->AddSupportedProtocol(protocolId, protocolName));
    AddChannel(MakeChannelName(address.position), channel);
  }
}

bool VarnelDTMBase::Callback_SetParameterDocument(CDTMParameterDocumentImpl& document) {
  const _bstr_t tag = document.GetTag();
  // Only the tag is taken from the document. A tag that a user has typed but not applied remains
  // pending over the new value.
  deviceTag_.SetValue(tag);
  LogFromDevice(LogLevel::Trace, L"VarnelDTMBase::Callback_SetParameterDocument",
                L"Tag: " + tag + L".");
  return true;
}
