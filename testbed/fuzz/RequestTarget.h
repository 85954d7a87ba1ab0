// Sends a channel damaged request documents. One counts as accepted when it had its effect, and as
// refused when the call answered FALSE, did nothing, or led to a communication error.
// The DTM picks new references in every run, so damage inside one may not repeat exactly.
#pragma once

#include "testbed/fuzz/OnlineTarget.h"

namespace testbed {

class RequestTarget final : public OnlineTarget {
 private:
  bool Exchange(Random& random) override;

  // Each gets a copy of the connected client that damages its requests.
  bool Connect(HartClient& client);
  bool Transact(HartClient& client, Random& random);
  bool Disconnect(HartClient& client);
  bool Abort(HartClient& client);
  bool Scan(HartClient& client);

  // Nothing for a request that the channel refuses.
  std::optional<PendingAnswer> Submit(const std::function<PendingAnswer()>& request);
  bool NamesTheConnection() const;
  void CheckClosedAndReconnect();

  // The last damaged request; null when it is not well-formed.
  xml::Document request_;
};

}  // namespace testbed
