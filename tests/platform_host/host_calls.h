// What a host would call on "Adapter", recorded as texts ("receive 40", "bytes 11|3").
#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "platform/host/host_bridge.h"

struct HostCalls : HostReceiver {
  void receive(const std::string& t) override { all.push_back("receive " + t); }
  void receiveInt(const std::string& t) override { all.push_back("int " + t); }
  void receiveString(const std::string& t) override { all.push_back("string " + t); }
  void receiveByteArray(const std::string& t) override { all.push_back("bytes " + t); }
  void gamestart(const std::string& t) override { all.push_back("gamestart " + t); }

  bool has(const std::string& call) const { return std::find(all.begin(), all.end(), call) != all.end(); }
  /// The calls whose text starts with `prefix`, in order.
  std::vector<std::string> starting(const std::string& prefix) const {
    std::vector<std::string> found;
    for (const auto& call : all) {
      if (call.rfind(prefix, 0) == 0) found.push_back(call);
    }
    return found;
  }

  std::vector<std::string> all;
};
