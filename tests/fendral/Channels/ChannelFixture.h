// A HART channel with a DTM, a job handler and a device that record what it asks of them.
#pragma once

#include "fendral/Channels/Channel.h"
#include "fendral/DataSet/PersistenceManager.h"
#include "testbed/ChildDtm.h"
#include "tests/fendral/FakeDtm.h"
#include "tests/fendral/LogCapture.h"
#include "tests/support/Testing.h"

// One object plays all the parts around the channel, so the recorded calls form one list whose
// order can be checked across them.
class FakeChannelOwner : public FakeDtm,
                         public IChannelOwner,
                         public IJobHandlerBase,
                         public CChannelCallbackBase {
 public:
  // Runs in the constructor body, when the bases and deviceType_, which is declared last, are
  // already complete.
  FakeChannelOwner() { persistence.Initialize(this, this, this, this, &deviceType_); }

  // Each holder adds to the use count of life, so a test can see whether the channel keeps the DTM
  // alive at that moment.
  std::shared_ptr<void> KeepAlive() override { return life; }
  IDTMStatus* GetStatus() override { return this; }
  IDTMNotification* GetNotification() override { return this; }
  IContainerServices* GetContainerServices() override { return this; }
  CPersistenceManager& GetPersistenceManager() override { return persistence; }

  bool ConnectRequest(IFdtCommunicationEvents*, const _bstr_t& id, const _bstr_t& protocol,
                      const _bstr_t& request, void* data) override {
    return Request(__func__, data, id, protocol, request);
  }
  bool DisconnectRequest(const _bstr_t& id, const _bstr_t& request, void* data) override {
    return Request(__func__, data, id, request);
  }
  bool TransactionRequest(const _bstr_t& id, const _bstr_t& request, void* data) override {
    return Request(__func__, data, id, request);
  }
  bool TopologyScanRequest(const _bstr_t& id, void* data) override {
    return Request(__func__, data, id);
  }
  bool ChannelScanRequest(const _bstr_t& id, const _bstr_t& request, void* data) override {
    return Request(__func__, data, id, request);
  }
  bool CancelAction(const _bstr_t& id, void* data) override { return Request(__func__, data, id); }
  void Abort(const _bstr_t& request, void* data) override { Request(__func__, data, request); }
  void CloseAll(bool) override {}

  _bstr_t GetChannelParameters(const _bstr_t&, const _bstr_t&) override { return ownParameters; }
  bool ValidateChannelParameters(const _bstr_t&, const _bstr_t&, const _bstr_t&) override {
    return agrees;
  }
  // The flag is recorded as 1 or 0, so adding a child to Ch 1 appears as ValidateChild(Ch 1,1).
  bool ValidateChild(const _bstr_t& channel, CDTMProxy&, bool added) override {
    Record(__func__, channel, added);
    return agrees;
  }
  void OnChildChanged(const _bstr_t& channel, CDTMProxy&, bool added) override {
    Record(__func__, channel, added);
  }
  void OnSetChildrenAddresses(const _bstr_t&, CDtmDeviceList& devices) override {
    if (editAddresses) {
      editAddresses(devices);
    }
  }

  const std::shared_ptr<void> life = std::make_shared<int>();
  CPersistenceManager persistence;
  // The answer of the job handler and of the device.
  bool agrees = true;
  _bstr_t ownParameters;
  std::function<void(CDtmDeviceList&)> editAddresses;

 private:
  // The data pointer has to be this object, which the fixture passed to Init. The name comes from
  // __func__ of the caller, and the arguments make up the rest of the recorded text.
  bool Request(const char* name, void* channelData, const auto&... arguments) {
    EXPECT_EQ(channelData, this);
    Record(name, arguments...);
    return agrees;
  }

  CDeviceType deviceType_;
};

class ChannelFixture : public testing::Test {
 protected:
  // A new channel without id and protocols takes the place of the current one.
  void MakeChannel(long flags, bool withDevice = true) {
    channel_ = com::Make<CChannel>();
    // Without a device the job handler and the callback are null, while the last argument stays
    // the same.
    channel_->Init(flags, context_, withDevice ? &dtm_ : nullptr, withDevice ? &dtm_ : nullptr,
                   &dtm_);
  }

  void MakeHartChannel(long flags = ChannelMode::kCommunication, bool withDevice = true) {
    MakeChannel(flags, withDevice);
    channel_->AddSupportedProtocol(hart_, _bstr_t(L"HART"));
    channel_->SetChannelId(_bstr_t(L"Ch 1"));
  }

  void SetUp() override { MakeHartChannel(); }

  // These call a method whose result starts as rubbish, and expect S_OK.
  template <class... Texts>
  bool Flag(auto method, const Texts&... texts) {
    // 7 is neither VARIANT_TRUE, which is -1, nor VARIANT_FALSE, which is 0, so a result that was
    // not written is noticed.
    VARIANT_BOOL result = 7;
    EXPECT_EQ(std::invoke(method, *channel_, _bstr_t(texts)..., &result), S_OK);
    EXPECT_NE(result, 7);
    return result == VARIANT_TRUE;
  }

  template <class... Texts>
  _bstr_t Text(auto method, const Texts&... texts) {
    const _bstr_t rubbish = L"rubbish";
    BSTR result = rubbish;
    EXPECT_EQ(std::invoke(method, *channel_, _bstr_t(texts)..., &result), S_OK);
    // A text the method returned belongs to the caller and is taken over without a copy. If the
    // method left the pointer alone, rubbish still owns it and a copy is needed, or it would be
    // freed twice.
    return _bstr_t(result, /*copy=*/result == static_cast<BSTR>(rubbish));
  }

  // Declared first and so destroyed last, the log also covers the making and release of the DTM
  // and the channel. context_ needs dtm_, and channel_ goes before both.
  const LogCapture log_;
  const _bstr_t hart_ = testbed::kHartProtocol;
  FakeChannelOwner dtm_;
  const std::shared_ptr<CChannelContext> context_ = std::make_shared<CChannelContext>(&dtm_);
  com::Ptr<CChannel> channel_;
};
