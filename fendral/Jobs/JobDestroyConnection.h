// Takes closed connections to the response thread, which holds their children's proxies.
#pragma once

#include <vector>

#include "fendral/Jobs/CommonJobBase.h"

class CJobDestroyConnection final : public CCommonJobBase {
 public:
  explicit CJobDestroyConnection(IJobEnvironment* environment) : CCommonJobBase(environment) {}

  void Add(ConnectionPtr connection) { connections_.push_back(std::move(connection)); }

  void Execute() override {}
  void SendResponse() override {
    for (ConnectionPtr& connection : connections_) {
      connection->ReleaseOptimization();
      connection.reset();
    }
    connections_.clear();
  }

 private:
  std::vector<ConnectionPtr> connections_;
};
