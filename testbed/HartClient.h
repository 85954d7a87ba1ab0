// Sends the requests of a child DTM, and the frame's scans, to one channel. A request that the
// channel refuses raises std::runtime_error.
#pragma once

#include "testbed/ChildDtm.h"
#include "testbed/Frame.h"

namespace testbed {

// The answer that an accepted request is going to get. The receiver must not forget its calls.
class PendingAnswer {
 public:
  // Makes a new invoke id.
  explicit PendingAnswer(const Recorder& receiver);

  const _bstr_t& GetInvokeId() const { return invokeId_; }
  bool HasArrived() const { return Find() != nullptr; }
  // Pumps messages and answers the document. Raises std::runtime_error when the time is up.
  _bstr_t Await() const;

 private:
  const Call* Find() const;

  const Recorder* receiver_;
  std::size_t earlierCalls_;
  _bstr_t invokeId_;
};

class HartClient {
 public:
  explicit HartClient(com::Ptr<IFdtChannel> channel,
                      com::Ptr<ChildDtm> child = com::Make<ChildDtm>())
      : channel_(std::move(channel)), child_(std::move(child)) {}

  const com::Ptr<IFdtChannel>& GetChannel() const { return channel_; }
  ChildDtm& GetChild() const { return *child_; }

  // Every later request document passes through the function on its way to the channel.
  using Rewrite = std::function<_bstr_t(const _bstr_t&)>;
  void SetRewrite(Rewrite rewrite) { rewrite_ = std::move(rewrite); }

  PendingAnswer RequestConnect(int shortAddress = 0);
  // Awaits the answer, and uses its communication reference from then on.
  _bstr_t AwaitConnection(const PendingAnswer& answer);
  _bstr_t Connect(int shortAddress = 0) { return AwaitConnection(RequestConnect(shortAddress)); }
  const _bstr_t& GetReference() const { return reference_; }

  // The data is hexadecimal text.
  _bstr_t MakeTransactionRequest(int command, const _bstr_t& data = L"") const;
  PendingAnswer RequestTransaction(int command, const _bstr_t& data = L"");
  PendingAnswer RequestDisconnect();
  void Abort();

  // The scan of FDT 1.2, and that of FDT 1.2.1 for all addresses.
  PendingAnswer RequestTopologyScan(const Frame& frame);
  PendingAnswer RequestChannelScan(const Frame& frame);

 private:
  _bstr_t Rewritten(const _bstr_t& request) const { return rewrite_ ? rewrite_(request) : request; }
  _bstr_t Enclose(const _bstr_t& request) const;
  _bstr_t MakeRequest(const wchar_t* element, const _bstr_t& rest = L"/>") const;

  com::Ptr<IFdtChannel> channel_;
  com::Ptr<ChildDtm> child_;
  _bstr_t reference_;
  Rewrite rewrite_;
};

}  // namespace testbed
