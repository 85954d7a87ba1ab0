/*
 * Checks which interfaces a channel offers, which operations it asks the state of the DTM for, and
 * how it passes requests and child changes on. GetMethods pairs operations with calls that report
 * success, and the tests run that list once with the state refusing and once with the DTM gone.
 * The recorded calls then show what got through. Calls made through Flag and Text also have to
 * return S_OK, so a refusal appears as false or an empty text.
 */
#include "fendral/Base/StringUtilities.h"
#include "fendral/Core/DtmDeviceList.h"
#include "tests/fendral/Channels/ChannelFixture.h"
#include "tests/fendral/RefusingValidation.h"

namespace {

class ChannelTest : public ChannelFixture {
 protected:
  // Puts the child under the system tag by which the channel looks it up; a tag without an entry,
  // such as stranger, is not found.
  ChannelTest() { dtm_.dtms[L"child"] = child_; }

  bool Connect(const _bstr_t& protocol) {
    // Flag turns its extra arguments into texts, which the child is not, so the lambda passes it
    // and leaves only the result to Flag.
    return Flag([&](CChannel& channel, VARIANT_BOOL* result) {
      return channel.ConnectRequest(child_, _bstr_t(L"id"), protocol, _bstr_t(L"xml"), result);
    });
  }

  struct Method {
    DtmOperation operation;
    std::function<bool()> succeeds;
  };

  // Every method that the state can refuse and whose answer or effect shows that it did.
  std::vector<Method> GetMethods() {
    using enum DtmOperation;
    const auto flag = [&](auto method, auto... texts) {
      // Captured by value, since the arguments of the outer lambda are gone when the returned one
      // runs.
      return [=, this] { return Flag(method, texts...); };
    };
    const auto text = [&](auto method, auto... texts) {
      return [=, this] { return !com::IsEmpty(Text(method, texts...)); };
    };
    // Abort and the child notifications return S_OK even when refused, so success means that the
    // DTM recorded a new call.
    const auto effect = [&](auto method, const wchar_t* argument) {
      return [=, this] {
        const std::size_t before = dtm_.GetCalls().size();
        EXPECT_EQ(std::invoke(method, *channel_, _bstr_t(argument)), S_OK);
        return dtm_.GetCalls().size() > before;
      };
    };
    return {
        {ConnectRequest, [&] { return Connect(hart_); }},
        {DisconnectRequest, flag(&CChannel::DisconnectRequest, L"id", L"xml")},
        {TransactionRequest, flag(&CChannel::TransactionRequest, L"id", L"xml")},
        {Abort, effect(&CChannel::Abort, L"xml")},
        {SubTopologyScanRequest, flag(&IFdtChannelSubTopology::ScanRequest, L"id")},
        {ChannelScanRequest, flag(&IFdtChannelScan::ScanRequest, L"id", L"xml")},
        {ChannelScanCancelAction, flag(&CChannel::CancelAction, L"id")},
        {ValidateAddChild, flag(&CChannel::ValidateAddChild, L"child")},
        {ValidateRemoveChild, flag(&CChannel::ValidateRemoveChild, L"child")},
        {OnAddChild, effect(&CChannel::OnAddChild, L"child")},
        {OnRemoveChild, effect(&CChannel::OnRemoveChild, L"child")},
        {SetChildrenAddresses, text(&CChannel::SetChildrenAddresses, L"<FDT/>")},
        {GetSupportedProtocols, text(&CChannel::GetSupportedProtocols)},
        {FunctionBlockData, text(&CChannel::GetFailSafeData, L"")},
        {FdtChannel, text(&CChannel::GetChannelPath)},
        {FdtChannel, text(&CChannel::GetChannelParameters, L"", hart_)},
    };
  }

  const com::Ptr<testbed::ChildDtm> child_ = com::Make<testbed::ChildDtm>();
};

TEST_F(ChannelTest, TheModesDecideTheInterfaces) {
  const IID ids[] = {__uuidof(IChannelConfiguration),  __uuidof(IFdtChannel),
                     __uuidof(IFdtCommunication),      __uuidof(IFdtFunctionBlockData),
                     __uuidof(IFdtChannelSubTopology), __uuidof(IFdtChannelSubTopology2),
                     __uuidof(IFdtChannelScan)};
  // Each letter belongs to the interface at the same place in ids. Flag 1 opens all seven, 2 the
  // first four, 4 nothing more than 0 does, and 6, which is 2 and 4 together, the same as 2.
  for (const auto& [flags, expected] :
       {std::pair{0, "xx-----"}, {1, "xxxxxxx"}, {2, "xxxx---"}, {4, "xx-----"}, {6, "xxxx---"}}) {
    MakeChannel(flags);
    std::string offered;
    for (const IID& id : ids) {
      com::Ptr<IUnknown> found;
      offered += channel_->QueryInterface(id, found.PutVoid()) == S_OK && found ? 'x' : '-';
    }
    EXPECT_EQ(offered, expected) << flags;
  }

  // A scripting frame reaches the configuration through IDispatch, whichever face it holds.
  MakeChannel(ChannelMode::kCommunication);
  IDispatch* configuration = static_cast<IChannelConfiguration*>(channel_.Get());
  for (const IID& id : ids) {
    com::Ptr<IUnknown> face;
    channel_->QueryInterface(id, face.PutVoid());
    EXPECT_EQ(com::TryQuery<IDispatch>(face).Get(), configuration);
  }
}

TEST_F(ChannelTest, EachMethodAsksForItsOwnOperationAndPassesItsArgumentsOn) {
  for (const auto& [operation, succeeds] : GetMethods()) {
    SCOPED_TRACE(static_cast<int>(operation));
    // Only this operation is refused, so a method that asked for a different one would get through
    // and fail the test.
    dtm_.refusedOperations = {operation};
    const LogCapture refusal;
    EXPECT_FALSE(succeeds());
    EXPECT_TRUE(refusal.Contains(LogLevel::Error, "DeviceTag\nFakeStatus::VerifyCondition"));
    dtm_.refusedOperations.clear();
    EXPECT_TRUE(succeeds());
  }
  // The refused calls left nothing in this list. ValidateAddChild alone fetches the child and
  // releases it again; the other three child methods cause no such pair.
  EXPECT_EQ(dtm_.GetCalls(),
            (Calls{"ConnectRequest(id," + com::Narrow(hart_) + ",xml)", "DisconnectRequest(id,xml)",
                   "TransactionRequest(id,xml)", "Abort(xml)", "TopologyScanRequest(id)",
                   "ChannelScanRequest(id,xml)", "CancelAction(id)", "GetDTMForSystemTag(child)",
                   "ValidateChild(Ch 1,1)", "ReleaseDTMForSystemTag(child)",
                   "ValidateChild(Ch 1,0)", "OnChildChanged(Ch 1,1)", "OnChildChanged(Ch 1,0)"}));
}

TEST_F(ChannelTest, AChannelWhoseDtmHasTerminatedFails) {
  context_->CutOff();
  for (const auto& [operation, succeeds] : GetMethods()) {
    EXPECT_FALSE(succeeds()) << static_cast<int>(operation);
  }
  EXPECT_FALSE(Flag(&CChannel::SetChannelParameters, L"", hart_, L"<FDT/>"));
  EXPECT_TEXT(Text(&CChannel::GetParameterXML), L"");
  EXPECT_TEXT(Text(&CChannel::GetChannelTag), L"");
  EXPECT_TEXT(Text(&CChannel::GetSupportedProtocolsXML), L"");
  EXPECT_TRUE(FAILED(channel_->SetParameterXML(_bstr_t(L"<FDT/>"))));
  EXPECT_EQ(dtm_.GetCalls(), Calls{});
}

TEST_F(ChannelTest, TheFrameMayReleaseEverythingInsideACall) {
  // A plain pointer, because the callback resets channel_ in the middle of the call. From then on
  // the channel has to live by a reference that the running method holds itself.
  CChannel* channel = channel_;
  dtm_.onCall = [&](const std::string&) {
    // More than one holder means that the channel took the DTM's token before calling out.
    EXPECT_GT(dtm_.life.use_count(), 1);
    context_->CutOff();
    channel_.Reset();
  };
  VARIANT_BOOL result = VARIANT_TRUE;
  EXPECT_EQ(channel->ValidateAddChild(_bstr_t(L"child"), &result), S_OK);

  // The cut falls between fetching the child and asking the device, so the call ends with false,
  // and the token has been given back.
  EXPECT_EQ(result, VARIANT_FALSE);
  EXPECT_EQ(dtm_.CountCalls("ValidateChild"), 0);
  EXPECT_EQ(dtm_.life.use_count(), 1);
}

TEST_F(ChannelTest, NullResultsAndSequencesAreRefusedSilently) {
  // Both operations would be refused with an error in the log. The log stays empty, so the null
  // pointers are checked before the state is asked.
  dtm_.refusedOperations = {DtmOperation::TransactionRequest, DtmOperation::FdtChannel};
  EXPECT_EQ(channel_->TransactionRequest(nullptr, nullptr, nullptr), E_POINTER);
  EXPECT_EQ(channel_->GetChannelPath(nullptr), E_POINTER);
  EXPECT_EQ(channel_->SequenceEnd(nullptr, nullptr), E_POINTER);
  EXPECT_FALSE(Flag(&CChannel::SequenceBegin, L""));
  EXPECT_FALSE(Flag(&CChannel::SetFailSafeData, L""));
  EXPECT_EQ(log_.Text(), "");
}

TEST_F(ChannelTest, WithoutJobHandlerAndCallbackNothingIsAccepted) {
  MakeHartChannel(ChannelMode::kCommunication, false);
  EXPECT_FALSE(Flag(&CChannel::ValidateAddChild, L"child"));
  EXPECT_FALSE(Flag(&CChannel::ValidateRemoveChild, L"child"));
  // Checked here, before the calls below write errors of their own.
  EXPECT_FALSE(log_.Contains("Level: 1"));

  EXPECT_FALSE(Flag(&CChannel::TransactionRequest, L"id", L"xml"));
  EXPECT_TEXT(Text(&CChannel::SetChildrenAddresses, L"<FDT/>"), L"");
  EXPECT_TRUE(log_.Contains(LogLevel::Error, "CChannel::TransactionRequest"));
  EXPECT_TRUE(log_.Contains(LogLevel::Error, "CChannel::SetChildrenAdresses"));
}

TEST_F(ChannelTest, AConnectNeedsAProtocolOfTheChannel) {
  EXPECT_FALSE(Connect(L"Foreign"));
  EXPECT_TRUE(log_.Contains(LogLevel::Error, "Protocol is not supported\nForeign"));
  EXPECT_EQ(dtm_.GetCalls(), Calls{});

  // Protocols are compared without regard to case. Once the protocol fits, the answer is that of
  // the job handler.
  EXPECT_TRUE(Connect(CStringUtilities::ToLower(hart_)));
  dtm_.agrees = false;
  EXPECT_FALSE(Connect(hart_));
}

TEST_F(ChannelTest, AChildMustRequireAProtocolOfTheChannel) {
  const auto category = [](const _bstr_t& protocol, const _bstr_t& type) {
    return L"<fdt:BusCategory busCategory='" + protocol +
           L"'><fdt:CommunicationTypeEntry communicationType='" + type + L"'/></fdt:BusCategory>";
  };
  // An entry has to say required, but a category without any entry is accepted as well. One
  // matching category among several is enough.
  const std::pair<_bstr_t, bool> cases[] = {
      {category(hart_, L"supported"), false},
      {category(L"Foreign", L"required"), false},
      {category(L"Foreign", L"required") + category(hart_, L"required"), true},
      {L"<fdt:BusCategory busCategory='" + hart_ + L"'/>", true},
  };
  for (const auto& [categories, accepted] : cases) {
    child_->parameters =
        L"<FDT xmlns='x-schema:DTMParameterSchema.xml' xmlns:fdt='x-schema:FDTDataTypesSchema.xml'>"
        L"<fdt:DtmDeviceType><fdt:BusCategories>" +
        categories + L"</fdt:BusCategories></fdt:DtmDeviceType></FDT>";
    EXPECT_EQ(Flag(&CChannel::ValidateAddChild, L"child"), accepted) << com::Narrow(categories);
    EXPECT_EQ(dtm_.TakeCalls().back(), "ReleaseDTMForSystemTag(child)");
  }

  // The child still has the parameters of the last, accepted case, so the first refusal comes from
  // the device alone.
  dtm_.agrees = false;
  EXPECT_FALSE(Flag(&CChannel::ValidateAddChild, L"child"));
  EXPECT_FALSE(Flag(&CChannel::ValidateAddChild, L"stranger"));
  EXPECT_TRUE(log_.Contains(LogLevel::Error, "DTM is not found in the topology"));
}

TEST_F(ChannelTest, TheChildrensAddressesComeBackAsTheDeviceLeftThem) {
  const wchar_t* list = L"<FDT><DeviceList><Device address='1'/></DeviceList></FDT>";
  dtm_.editAddresses = [](CDtmDeviceList& devices) {
    xml::SetAttribute(devices.GetDevices().at(0)->GetNode(), L"address", L"edited");
  };
  EXPECT_TRUE(com::Contains(Text(&CChannel::SetChildrenAddresses, list), L"edited"));
  EXPECT_TEXT(Text(&CChannel::SetChildrenAddresses, L"<FDT"), L"");

  // The list that goes in does not contain edited, so this refusal shows that the document is
  // validated after the device has changed it.
  const RefusingValidation refusal([](auto& text) { return com::Contains(text, L"edited"); });
  EXPECT_TEXT(Text(&CChannel::SetChildrenAddresses, list), L"");
}

}  // namespace
