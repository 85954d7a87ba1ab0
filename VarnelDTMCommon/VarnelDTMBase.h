// What makes the framework's DTM one for the controller: its parameters, its HART channels, the
// link to it, and the answers to the framework's hooks. The sources are split by subject.
#pragma once

#include <array>

#include "VarnelDTMCommon/CommunicationThreads.h"
#include "VarnelDTMCommon/EditableParameter.h"
#include "VarnelDTMCommon/EthernetDTM.h"
#include "VarnelDTMCommon/JobHandler.h"
#include "fendral/Channels/ChannelCallbackBase.h"
#include "fendral/Face/DTMBase.h"

// Being an EthernetDTM itself, the DTM hands itself as the link to its job handler. The bases are
// complete before the members are made and outlive them, so the members may keep pointers to the
// DTM.
class VarnelDTMBase : public CDTMBase, public CChannelCallbackBase, public EthernetDTM {
 public:
  // A test may wait less for a stop of communication.
  explicit VarnelDTMBase(std::chrono::milliseconds stopWait = CCommunicationThreads::kStopWait);

  void Terminate() override;

 protected:
  // Decides which device type is accepted and serves as the tag of a new data set.
  virtual _bstr_t GetDeviceTypeName() const { return L"Varnel Communication"; }
  virtual _bstr_t GetDtmDevTypeID() const { return L"2B758494-53E4-4BAE-909E-0CCE776A58C8"; }
  virtual _bstr_t GetDataSetFormatID() const { return L"107AF646-DDC4-4E48-B374-3E2CD9DF38B7"; }
  virtual _bstr_t GetIniFilePath() const { return LR"(C:\VarnelPLCDTM.ini)"; }
  // A bare file name, which is put behind the directory of the module.
  virtual _bstr_t GetLogFileName() const { return L"VarnelPLCDTM.log"; }
  // Also adds the parameters to the persistence manager. An override that does not call this one
  // has to do that itself.
  virtual void InitializeDefaults();
  virtual void RegisterUserInterface();
  virtual _bstr_t GetLayoutControls() const;
  virtual _bstr_t GetConnectionSummary() const;

  void Callback_InitializeLogging() override;
  // The applied tag, not one that is still being edited.
  _bstr_t Callback_GetTag() override { return deviceTag_.GetValue(); }
  bool Callback_AcceptDeviceType(CDeviceType& deviceType) override;
  void Callback_InitNew(CDeviceType& deviceType) override;
  // Reports success for every function without doing anything.
  bool Callback_ExecuteFunction(long, const _bstr_t&, _bstr_t&, bool&) override { return true; }
  bool Callback_SetParameterDocument(CDTMParameterDocumentImpl& document) override;

  bool Callback_SetCommunication() override;
  bool Callback_PrepareToReleaseCommunication(bool& answerLater) override;
  bool Callback_ReleaseCommunication() override;
  bool Callback_PrepareToRelease() override;

  void Callback_SetLanguage(const _bstr_t& languageId) override;
  void Callback_GetDTMInformation(CDTMInformationDocumentImpl& document) override;
  _bstr_t Callback_GetDeviceIdentification(CDeviceType&, const _bstr_t& protocolId) override;

  void Callback_GetItem(const _bstr_t& name, _variant_t& value) override;
  bool Callback_SetItem(const _bstr_t& name, const _variant_t& value) override;

 private:
  static constexpr std::size_t kSlots = 24;
  static constexpr std::size_t kChannelsPerSlot = 8;
  static constexpr wchar_t kDeviceName[] = L"Varnel Hart Communication DTM";
  static constexpr wchar_t kManufacturer[] = L"KORVANE S.A.";

  // All five parameters, including the two that are not in the data set. The pointers go to
  // members and stay valid as long as the DTM.
  std::array<CEditableParameter*, 5> GetParameters() {
    return {&deviceTag_, &address_, &port_, &primaryAddress_, &secondaryAddress_};
  }
  void CreateChannels();
  // Raises DtmBusy unless the threads of an earlier communication have left the DTM.
  void AwaitThreads(const Location& method);
  _bstr_t BuildCompleteDataSet() const;
  void ApplyChanges();
  void CancelChanges();

  // The data set holds the first three only.
  CEditableParameter deviceTag_{L"deviceTag"};
  // Separate from the member of the same name in EthernetDTM, which is private there and changes
  // only through SetAddress.
  CEditableParameter address_{L"IPAddress"};
  CEditableParameter port_{L"PortNumber"};
  CEditableParameter primaryAddress_{L"IPAddressPrimary"};
  CEditableParameter secondaryAddress_{L"IPAddressSecondary"};
  // Outlasts a failed load, after which Callback_InitNew runs again on the same object.
  bool userInterfaceRegistered_ = false;

  // 24 * 8 = 192 entries, numbered by the constructor. They must not move, because the channels
  // hold pointers to them.
  std::array<ChannelAddress, kSlots * kChannelsPerSlot> channels_;
  // Has to stay ahead of threads_, whose constructor takes it. Members are destroyed in reverse
  // order, so the handler is still there while threads_ is being destroyed.
  CJobHandler jobHandler_{this, this, GetLink()};
  CCommunicationThreads threads_;
};
